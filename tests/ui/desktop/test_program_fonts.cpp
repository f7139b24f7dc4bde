// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program starts with its own faces only, and text in another script typed into a field
// shows wherever the desktop has a font for it, once the first frame is drawn.
#include "clock.h"
#include "desktop/fonts.h"
#include "desktop/program_start.h"
#include "desktop/qt_tricks.h"
#include "main_window/main_window.h"
#include "patience.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace
{

// The desktop's fonts, read apart from the program's.
FcConfig* desktop()
{
    static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    return config.get();
}

// The families of the desktop's faces that match `pattern`.
QStringList desktopFamilies(FcPattern* pattern)
{
    FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = FcFontList(desktop(), pattern, family);
    QStringList families;
    for (int i = 0; found != nullptr && i < found->nfont; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(found->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch)
            families << QString::fromUtf8(reinterpret_cast<const char*>(name));
    }
    FcFontSetDestroy(found);
    FcObjectSetDestroy(family);
    FcPatternDestroy(pattern);
    return families;
}

bool desktopHasFamily(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(qPrintable(family)));
    return !desktopFamilies(pattern).isEmpty();
}

bool desktopHasFontFor(char32_t sign)
{
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* signs = FcCharSetCreate();
    FcCharSetAddChar(signs, sign);
    FcPatternAddCharSet(pattern, FC_CHARSET, signs);
    FcCharSetDestroy(signs);
    return !desktopFamilies(pattern).isEmpty();
}

bool isOfAny(FcPattern* face, const QStringList& families)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (families.contains(QString::fromUtf8(reinterpret_cast<const char*>(name)),
                              Qt::CaseInsensitive))
            return true;
    return false;
}

// The face that Qt takes from a family for the program's plain text.
bool isRegularUpright(FcPattern* face)
{
    int weight = 0, slant = 0, width = 0;
    return FcPatternGetInteger(face, FC_WEIGHT, 0, &weight) == FcResultMatch &&
           FcPatternGetInteger(face, FC_SLANT, 0, &slant) == FcResultMatch &&
           FcPatternGetInteger(face, FC_WIDTH, 0, &width) == FcResultMatch &&
           weight == FC_WEIGHT_REGULAR && slant == FC_SLANT_ROMAN && width == FC_WIDTH_NORMAL;
}

bool isVisibleSign(char32_t sign)
{
    return QChar::isPrint(sign) && !QChar::isSpace(sign) && !QChar::isMark(sign) &&
           QChar::category(sign) != QChar::Other_PrivateUse;
}

// The first visible sign that no face of the families `known` draws and a regular upright
// face of another of the desktop's families does; 0 where there is none.
char32_t signOnlyOtherFamiliesDraw(const QStringList& known)
{
    FcObjectSet* objects =
        FcObjectSetBuild(FC_FAMILY, FC_CHARSET, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
    FcPattern* anyFace = FcPatternCreate();
    FcFontSet* faces = FcFontList(desktop(), anyFace, objects);
    FcCharSet* drawnByKnown = FcCharSetCreate();
    FcCharSet* drawnByOthers = FcCharSetCreate();
    for (int i = 0; faces != nullptr && i < faces->nfont; ++i) {
        FcCharSet* signs = nullptr;
        if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &signs) != FcResultMatch)
            continue;
        if (isOfAny(faces->fonts[i], known))
            FcCharSetMerge(drawnByKnown, signs, nullptr);
        else if (isRegularUpright(faces->fonts[i]))
            FcCharSetMerge(drawnByOthers, signs, nullptr);
    }
    FcCharSet* onlyByOthers = FcCharSetSubtract(drawnByOthers, drawnByKnown);
    char32_t found = 0;
    for (char32_t sign = U' '; found == 0 && sign <= 0x10FFFF; ++sign)
        if (isVisibleSign(sign) && FcCharSetHasChar(onlyByOthers, sign))
            found = sign;
    FcCharSetDestroy(onlyByOthers);
    FcCharSetDestroy(drawnByOthers);
    FcCharSetDestroy(drawnByKnown);
    FcFontSetDestroy(faces);
    FcPatternDestroy(anyFace);
    FcObjectSetDestroy(objects);
    return found;
}

// A family of the desktop that the program never starts with: a serif face is no look-alike
// of Arial. `make test` installs it (fonts-dejavu-core).
const QString neverKept = QStringLiteral("DejaVu Serif");

} // namespace

class TestProgramFonts : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void startsWithTheProgramFacesOnly();
    void firstFrameLooksAsWithAllTheDesktopFonts();
    void readsAllTheDesktopFontsAfterTheFirstFrame();
    void otherScriptsShowInAField_data();
    void otherScriptsShowInAField();

  private:
    // A sign that only the desktop's fonts left out at start-up draw, as fontconfig says.
    char32_t lateSign = 0;
};

void TestProgramFonts::initTestCase()
{
    QStringList known;
    for (const QString& family : QFontDatabase::families()) // less a foundry, as in "Name [urw]"
        known << family.section(QStringLiteral(" ["), 0, 0);
    lateSign = signOnlyOtherFamiliesDraw(known);
    qInfo("The first fonts lack U+%04X, which the desktop's other fonts draw.",
          static_cast<unsigned>(lateSign));
}

void TestProgramFonts::startsWithTheProgramFacesOnly()
{
    QVERIFY2(ui::holdsHere(ui::QtTrick::ReadsFontsAgain),
             "the fonts are not narrowed on this Qt (desktop/qt_tricks.cpp)");
    // A desktop's fonts for Chinese (dozens of faces where it has any) are not the program's.
    const QStringList known = QFontDatabase::families();
    for (const QString& family :
         desktopFamilies(FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"))))
        QVERIFY2(!known.contains(family), qPrintable(family + " was read before the first frame"));
    QVERIFY2(desktopHasFamily(neverKept), qPrintable(neverKept + " is not installed"));
    QVERIFY2(!QFontDatabase::hasFamily(neverKept),
             qPrintable(neverKept + " was read before the first frame"));
    // fonts-dejavu-core, which `make test` installs, has one in DejaVu Sans Mono and DejaVu Serif
    QVERIFY2(lateSign != 0, "every installed font draws only what the first fonts draw");
    QVERIFY(!QFontMetrics(ui::arial()).inFontUcs4(lateSign));
    QVERIFY(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
    QVERIFY(QFontDatabase::hasFamily(ui::arial().family()));
}

// The reference of the operations draws its arrows from whichever face the desktop prefers
// for them in Arial's place (Nimbus Sans where ghostscript's fonts are installed).
void TestProgramFonts::firstFrameLooksAsWithAllTheDesktopFonts()
{
    // Nothing here returns to the event loop before the last picture, so the desktop's fonts
    // cannot be read in between however slow the machine.
    ui::MainWindow window;
    // The clock stopped: both pictures of the main window show it at the same time, however
    // long the fonts take to be read again.
    stopClock(window);
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    QWidget* operations = window.referenceWindows().window(ui::Reference::Operations);
    const QImage firstMain = window.grab().toImage();
    const QImage firstOperations = operations->grab().toImage();

    QSignalSpy fontsChanged(qApp, &QGuiApplication::fontDatabaseChanged);
    QTRY_VERIFY_WITH_TIMEOUT(fontsChanged.count() > 0, patienceMs);
    QCOMPARE(window.grab().toImage(), firstMain);
    QCOMPARE(operations->grab().toImage(), firstOperations);
}

// Qt does not promise to read fontconfig's list again when an application font is removed,
// which the program leans on to hand it all the desktop's fonts; Qt 6.4 does. This fails on a Qt
// that stops doing it.
void TestProgramFonts::readsAllTheDesktopFontsAfterTheFirstFrame()
{
    QVERIFY(lateSign != 0);
    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs));
    QTRY_VERIFY_WITH_TIMEOUT(QFontDatabase::hasFamily(neverKept), patienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(QFontMetrics(ui::arial()).inFontUcs4(lateSign), patienceMs);
}

void TestProgramFonts::otherScriptsShowInAField_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Greek") << QStringLiteral("αβγ Ωμέγα");
    QTest::newRow("Arabic") << QStringLiteral("مرحبا");
    QTest::newRow("Chinese") << QStringLiteral("中文字");
}

void TestProgramFonts::otherScriptsShowInAField()
{
    QFETCH(QString, text);
    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs));
    auto* field = window.findChild<QLineEdit*>();
    QVERIFY(field != nullptr);
    field->setText(text);
    for (const char32_t sign : text.toUcs4()) {
        if (sign == U' ')
            continue;
        const bool expected = desktopHasFontFor(sign);
        QTRY_COMPARE_WITH_TIMEOUT(QFontMetrics(field->font()).inFontUcs4(sign), expected,
                                  patienceMs);
    }
}

int main(int argc, char* argv[])
{
    return ui::runProgram(argc, argv, [&] {
        TestProgramFonts test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "test_program_fonts.moc"
