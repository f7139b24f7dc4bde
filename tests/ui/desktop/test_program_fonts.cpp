// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program starts with its own faces only, and text in another script typed into a field
// shows wherever the desktop has a font for it, once the first frame is drawn.
#include "desktop/fonts.h"
#include "main_window/main_window.h"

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

bool desktopHasFontFor(char32_t sign)
{
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* signs = FcCharSetCreate();
    FcCharSetAddChar(signs, sign);
    FcPatternAddCharSet(pattern, FC_CHARSET, signs);
    FcCharSetDestroy(signs);
    return !desktopFamilies(pattern).isEmpty();
}

} // namespace

class TestProgramFonts : public QObject
{
    Q_OBJECT

  private slots:
    void startsWithTheProgramFacesOnly();
    void firstFrameLooksAsWithAllTheDesktopFonts();
    void otherScriptsShowInAField_data();
    void otherScriptsShowInAField();
};

void TestProgramFonts::startsWithTheProgramFacesOnly()
{
    // A desktop's fonts for Chinese (dozens of faces where it has any) are not the program's.
    const QStringList known = QFontDatabase::families();
    for (const QString& family :
         desktopFamilies(FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"))))
        QVERIFY2(!known.contains(family), qPrintable(family + " was read before the first frame"));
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
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    QWidget* operations = window.referenceWindows().window(ui::Reference::Operations);
    const QImage firstMain = window.grab().toImage();
    const QImage firstOperations = operations->grab().toImage();

    QSignalSpy fontsChanged(qApp, &QGuiApplication::fontDatabaseChanged);
    QTRY_VERIFY_WITH_TIMEOUT(fontsChanged.count() > 0, 10000);
    QCOMPARE(window.grab().toImage(), firstMain);
    QCOMPARE(operations->grab().toImage(), firstOperations);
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
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* field = window.findChild<QLineEdit*>();
    QVERIFY(field != nullptr);
    field->setText(text);
    for (const char32_t sign : text.toUcs4()) {
        if (sign == U' ')
            continue;
        const bool expected = desktopHasFontFor(sign);
        QTRY_COMPARE_WITH_TIMEOUT(QFontMetrics(field->font()).inFontUcs4(sign), expected, 10000);
    }
}

int main(int argc, char* argv[])
{
    ui::ProgramFonts fonts;
    QApplication app(argc, argv);
    fonts.install();
    TestProgramFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_fonts.moc"
