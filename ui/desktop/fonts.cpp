// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <bitset>
#include <chrono>
#include <memory>
#include <system_error>
#include <vector>

namespace ui
{

namespace
{

// Arial and the look-alikes the desktop prefers in its place, in its own order (its rules may
// name one for signs that Arial lacks, such as the arrows), up to DejaVu Sans, which has every
// sign the program draws.
QStringList arialAndLookAlikes(FcConfig* config)
{
    const QString last = QStringLiteral("DejaVu Sans");
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Arial"));
    // as Qt asks when it looks for a face that has a sign: in the desktop's language
    FcPattern* defaults = FcPatternCreate();
    FcDefaultSubstitute(defaults);
    FcChar8* language = nullptr;
    if (FcPatternGetString(defaults, FC_LANG, 0, &language) == FcResultMatch)
        FcPatternAddString(pattern, FC_LANG, language);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    QStringList families;
    FcChar8* family = nullptr;
    for (int i = 0; !families.contains(last) &&
                    FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch;
         ++i)
        families << QString::fromUtf8(reinterpret_cast<const char*>(family));
    FcPatternDestroy(defaults);
    FcPatternDestroy(pattern);
    if (!families.contains(last))
        families << last;
    return families;
}

// The signs of the formulas that Arial may lack are arrows and mathematical operators; it has
// every other sign the program writes.
constexpr FcChar32 firstLogicSign = 0x2190, lastLogicSign = 0x22FF;
using LogicSigns = std::bitset<lastLogicSign - firstLogicSign + 1>;

struct Family {
    QByteArray name;
    bool present = false;
    LogicSigns signs; // that some face of it has
};

bool isOf(FcPattern* face, const Family& family)
{
    const auto* wanted = reinterpret_cast<const FcChar8*>(family.name.constData());
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, wanted) == 0) // as a selection rule compares
            return true;
    return false;
}

// Finds the faces of `families` in `folder` and its subfolders, in the lists of faces that
// fontconfig keeps for each folder.
void findFaces(FcConfig* config, const FcChar8* folder, std::vector<Family>& families)
{
    FcCache* list = FcDirCacheRead(folder, FcFalse, config);
    if (list == nullptr)
        return;
    if (FcFontSet* faces = FcCacheCopySet(list)) {
        for (int i = 0; i < faces->nfont; ++i) {
            FcCharSet* signs = nullptr;
            if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &signs) != FcResultMatch)
                continue;
            for (Family& family : families) {
                if (!isOf(faces->fonts[i], family))
                    continue;
                family.present = true;
                for (FcChar32 sign = firstLogicSign; sign <= lastLogicSign; ++sign)
                    if (FcCharSetHasChar(signs, sign))
                        family.signs.set(sign - firstLogicSign);
            }
        }
        FcFontSetDestroy(faces);
    }
    for (int i = 0; i < FcCacheNumSubdir(list); ++i)
        findFaces(config, FcCacheSubdir(list, i), families);
    FcDirCacheUnload(list);
}

// Of `names`, in order, those that can draw a sign of the program: the first that the desktop
// has, each later one that has a logic sign that none before it has, and the last. Qt draws a
// sign from the first face that has it, so the others are never drawn from before all the
// desktop's fonts are read; leaving them out spares keeping the lists of their folders, where
// one look-alike may share its folder with faces for every script.
QStringList familiesThatDraw(FcConfig* config, const QStringList& names)
{
    std::vector<Family> families;
    for (const QString& name : names)
        families.push_back({name.toUtf8(), false, {}});
    if (FcStrList* folders = FcConfigGetFontDirs(config)) {
        while (const FcChar8* folder = FcStrListNext(folders))
            findFaces(config, folder, families);
        FcStrListDone(folders);
    }

    QStringList drawing;
    LogicSigns covered;
    for (const Family& family : families) {
        if ((family.present && drawing.isEmpty()) || (family.signs & ~covered).any() ||
            &family == &families.back())
            drawing << QString::fromUtf8(family.name);
        covered |= family.signs;
    }
    return drawing;
}

// The selection rule that keeps only the faces of `families`.
QByteArray selectionRule(const QStringList& families)
{
    QString accepted;
    for (const QString& name : families)
        accepted += QStringLiteral("<pattern><patelt name=\"family\"><string>%1</string></patelt>"
                                   "</pattern>")
                        .arg(name.toHtmlEscaped());
    return QStringLiteral("<fontconfig><selectfont><rejectfont><pattern/></rejectfont>"
                          "<acceptfont>%1</acceptfont></selectfont></fontconfig>")
        .arg(accepted)
        .toUtf8();
}

// The desktop's font configuration, its fonts not yet read: its rules, as fontconfig's own
// set-up reads them (less the descriptions of optional rules, which only its tools show).
FcConfig* desktopConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (config != nullptr && !FcConfigParseAndLoad(config, nullptr, FcTrue)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// Qt lists every face of fontconfig's current configuration before it draws the first text and
// matches each font it opens against all of them, so on a desktop with hundreds of faces (one
// for each script and weight) that work would outgrow everything else the program does before
// its first frame. The desktop's own configuration is read (its rendering rules apply as ever),
// keeping only the faces that can draw the program's text; returns the file of one of them, or
// nothing when the desktop has none, and the desktop's configuration is then left to Qt.
std::string useProgramFacesOnly()
{
    std::string face;
    FcConfig* config = desktopConfiguration();
    if (config == nullptr)
        return face;
    const QByteArray rule = selectionRule(familiesThatDraw(config, arialAndLookAlikes(config)));
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.constData()),
                                       FcTrue) &&
        FcConfigBuildFonts(config)) {
        const FcFontSet* faces = FcConfigGetFonts(config, FcSetSystem);
        FcChar8* file = nullptr;
        if (faces != nullptr && faces->nfont > 0 &&
            FcPatternGetString(faces->fonts[0], FC_FILE, 0, &file) == FcResultMatch &&
            FcConfigSetCurrent(config))
            face = reinterpret_cast<const char*>(file);
    }
    FcConfigDestroy(config);
    return face;
}

// Makes the desktop's whole configuration current. Qt reads the list of faces once, and again
// when an application font is removed: adding and removing one of the program's own faces
// makes it take in the whole list, for the fallbacks of text in any script.
void useDesktopFonts(const std::shared_ptr<FcConfig>& desktop, const QString& face)
{
    if (!FcConfigSetCurrent(desktop.get()))
        return;
    QFontDatabase::removeApplicationFont(QFontDatabase::addApplicationFont(face));
}

} // namespace

QFont arial()
{
    // Where Arial itself is missing, its metric twin is named directly: a request for "Arial"
    // would send every font through fontconfig's slow search for a look-alike, only to find the
    // same twin.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    QFont font(family);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont arialPixels(int pixels, bool bold)
{
    QFont font = arial();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void useArialByDefault()
{
    const QFont desktop = QApplication::font();
    QFont font = arial();
    if (desktop.pointSizeF() > 0)
        font.setPointSizeF(desktop.pointSizeF());
    else // a desktop may give its font in pixels
        font.setPixelSize(desktop.pixelSize());
    QApplication::setFont(font);
}

ProgramFonts::ProgramFonts()
{
    try {
        reader = std::jthread([this] { programFace = useProgramFacesOnly(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the whole configuration itself when it first needs it.
    }
}

void ProgramFonts::install()
{
    if (reader.joinable())
        reader.join();
    // Besides dialogs, this reaches every text field: each lays out its empty text in the
    // default font the moment it is made, before it gets its own, and would otherwise load
    // the desktop's face for nothing.
    useArialByDefault();
    if (!programFace.empty())
        qApp->installEventFilter(this);
}

bool ProgramFonts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        qApp->removeEventFilter(this);
        // The desktop's fonts are read beside the event loop once the window has settled,
        // long before a pupil can type, so that the reading never competes with the first
        // frames for the processor.
        QTimer::singleShot(std::chrono::milliseconds(250), this, &ProgramFonts::readDesktopFonts);
    }
    return QObject::eventFilter(watched, event);
}

void ProgramFonts::readDesktopFonts()
{
    const QString face = QString::fromStdString(programFace);
    try {
        reader = std::jthread([this, face] {
            FcConfig* config = desktopConfiguration();
            if (config == nullptr || !FcConfigBuildFonts(config)) {
                if (config != nullptr)
                    FcConfigDestroy(config);
                return;
            }
            std::shared_ptr<FcConfig> desktop(config, FcConfigDestroy);
            QMetaObject::invokeMethod(
                this, [desktop, face] { useDesktopFonts(desktop, face); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread to spare: the program keeps its own faces.
    }
}

} // namespace ui
