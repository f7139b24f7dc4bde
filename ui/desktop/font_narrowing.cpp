// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What it buys: with 441 font faces installed, the main thread's work to the first paint falls
// from 125.8 M to 83.0 M instructions, as with 143 faces, and start-up from 1.45 to 1.21 times
// an empty window's (README, Performance). To switch it off, leave it out of runProgram().
// It leans on Qt reading fontconfig's list again when an application font is removed, which Qt
// does not promise (QtTrick::ReadsFontsAgain): it narrows only on the versions where that was
// measured, and test_program_fonts fails on a Qt that stops doing it.
#include "desktop/font_narrowing.h"

#include "desktop/qt_tricks.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <memory>
#include <system_error>
#include <utility>

namespace ui
{

std::vector<std::string> familiesToKeep(const std::vector<LookAlike>& lookAlikes)
{
    std::vector<std::string> kept;
    Signs drawn;
    for (const LookAlike& lookAlike : lookAlikes) {
        if (!lookAlike.installed)
            continue;
        if (kept.empty() || (lookAlike.draws & ~drawn).any() || &lookAlike == &lookAlikes.back())
            kept.push_back(lookAlike.family);
        drawn |= lookAlike.draws;
    }
    return kept;
}

namespace
{

// Arial and the look-alikes the desktop prefers in its place, in its own order (its rules may
// name one for signs that Arial lacks, such as the arrows), up to DejaVu Sans.
std::vector<LookAlike> arialAndLookAlikes(FcConfig* config)
{
    const std::string last = "DejaVu Sans";
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Arial"));
    // as Qt asks when it looks for a face that has a sign: in the desktop's language
    FcPattern* defaults = FcPatternCreate();
    FcDefaultSubstitute(defaults);
    FcChar8* language = nullptr;
    if (FcPatternGetString(defaults, FC_LANG, 0, &language) == FcResultMatch)
        FcPatternAddString(pattern, FC_LANG, language);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    std::vector<LookAlike> lookAlikes;
    FcChar8* family = nullptr;
    for (int i = 0; (lookAlikes.empty() || lookAlikes.back().family != last) &&
                    FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch;
         ++i)
        lookAlikes.push_back({reinterpret_cast<const char*>(family), false, {}});
    FcPatternDestroy(defaults);
    FcPatternDestroy(pattern);
    if (lookAlikes.empty() || lookAlikes.back().family != last)
        lookAlikes.push_back({last, false, {}});
    return lookAlikes;
}

bool isOf(FcPattern* face, const LookAlike& lookAlike)
{
    const auto* wanted = reinterpret_cast<const FcChar8*>(lookAlike.family.c_str());
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, wanted) == 0) // as a selection rule compares
            return true;
    return false;
}

// Finds the faces of the look-alikes in `folder` and its subfolders, in the lists of faces that
// fontconfig keeps for each folder.
void findFaces(FcConfig* config, const FcChar8* folder, std::vector<LookAlike>& lookAlikes)
{
    FcCache* list = FcDirCacheRead(folder, FcFalse, config);
    if (list == nullptr)
        return;
    if (FcFontSet* faces = FcCacheCopySet(list)) {
        for (int i = 0; i < faces->nfont; ++i) {
            FcCharSet* signs = nullptr;
            if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &signs) != FcResultMatch)
                continue;
            for (LookAlike& lookAlike : lookAlikes) {
                if (!isOf(faces->fonts[i], lookAlike))
                    continue;
                lookAlike.installed = true;
                for (std::size_t sign = 0; sign < std::size(signsArialMayLack); ++sign)
                    if (FcCharSetHasChar(signs, signsArialMayLack[sign]))
                        lookAlike.draws.set(sign);
            }
        }
        FcFontSetDestroy(faces);
    }
    for (int i = 0; i < FcCacheNumSubdir(list); ++i)
        findFaces(config, FcCacheSubdir(list, i), lookAlikes);
    FcDirCacheUnload(list);
}

std::vector<LookAlike> installedLookAlikes(FcConfig* config)
{
    std::vector<LookAlike> lookAlikes = arialAndLookAlikes(config);
    if (FcStrList* folders = FcConfigGetFontDirs(config)) {
        while (const FcChar8* folder = FcStrListNext(folders))
            findFaces(config, folder, lookAlikes);
        FcStrListDone(folders);
    }
    return lookAlikes;
}

// The selection rule that keeps only the faces of `families`.
QByteArray selectionRule(const std::vector<std::string>& families)
{
    QString accepted;
    for (const std::string& name : families)
        accepted += QStringLiteral("<pattern><patelt name=\"family\"><string>%1</string></patelt>"
                                   "</pattern>")
                        .arg(QString::fromStdString(name).toHtmlEscaped());
    return QStringLiteral("<fontconfig><selectfont><rejectfont><pattern/></rejectfont>"
                          "<acceptfont>%1</acceptfont></selectfont></fontconfig>")
        .arg(accepted)
        .toUtf8();
}

// The desktop's font configuration, its fonts not yet read: its rules, as fontconfig's own
// set-up reads them (less the descriptions of optional rules, which only its tools show).
FcConfig* desktopRules()
{
    FcConfig* config = FcConfigCreate();
    if (config != nullptr && !FcConfigParseAndLoad(config, nullptr, FcTrue)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

std::vector<std::string> filesOf(const FcFontSet* faces)
{
    std::vector<std::string> files;
    FcChar8* file = nullptr;
    for (int i = 0; faces != nullptr && i < faces->nfont; ++i)
        if (FcPatternGetString(faces->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    return files;
}

// Qt lists every face of fontconfig's current configuration before it draws the first text and
// matches each font it opens against all of them, so on a desktop with hundreds of faces (one
// for each script and weight) that work would outgrow everything else the program does before
// its first frame. The desktop's own rules are read (its rendering settings apply as ever),
// keeping only the faces that can draw the program's text. Returns the files of those faces,
// or nothing when any step fails: the desktop's whole configuration is then left to Qt.
std::vector<std::string> useProgramFacesOnly()
{
    FcConfig* config = desktopRules();
    if (config == nullptr)
        return {};
    std::vector<std::string> files;
    const std::vector<std::string> kept = familiesToKeep(installedLookAlikes(config));
    const QByteArray rule = selectionRule(kept);
    if (!kept.empty() &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.constData()),
                                       FcTrue) &&
        FcConfigBuildFonts(config)) {
        files = filesOf(FcConfigGetFonts(config, FcSetSystem));
        if (!files.empty() && !FcConfigSetCurrent(config))
            files.clear();
    }
    FcConfigDestroy(config);
    return files;
}

using Configuration = std::shared_ptr<FcConfig>;

// The desktop's whole configuration with all its fonts read; where its rules do not parse,
// fontconfig's own fallback, as Qt would have read it itself.
Configuration wholeConfiguration()
{
    FcConfig* config = desktopRules();
    if (config != nullptr && FcConfigBuildFonts(config))
        return Configuration(config, FcConfigDestroy);
    if (config != nullptr)
        FcConfigDestroy(config);
    return Configuration(FcInitLoadConfigAndFonts(), FcConfigDestroy);
}

// Makes the desktop's whole configuration current and has Qt take in all its faces, for the
// fallbacks of text in any script. Qt reads the list of faces once, and again when an
// application font is removed, so a face is added and removed: the first that Qt can open of
// the program's own, else of all the desktop's. Should Qt open none, it could draw from none.
void useAllFonts(const Configuration& whole, const std::vector<std::string>& programFaces)
{
    // Since fontconfig 2.17, FcInit() holds the current configuration until an FcFini() gives
    // it back. Qt calls FcInit() when it reads the list of faces, as it did once with the
    // program's faces current, and never FcFini(): that hold is given back before the
    // configuration is replaced, else nothing would ever free it. (Given back first, it
    // cannot outlast the configuration: fontconfig forgets a current one that it frees.)
    if (FcGetVersion() >= 21700)
        FcConfigDestroy(FcConfigGetCurrent());
    if (!(whole && FcConfigSetCurrent(whole.get())) && !FcInitReinitialize()) {
        qWarning("The desktop's fonts could not be read: only the program's own are used.");
        return;
    }
    std::vector<std::string> faces = programFaces;
    for (std::string& face : filesOf(FcConfigGetFonts(nullptr, FcSetSystem)))
        faces.push_back(std::move(face));
    for (const std::string& face : faces) {
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(face));
        if (id != -1 && QFontDatabase::removeApplicationFont(id))
            return;
    }
    qWarning("Qt can open none of the desktop's fonts.");
}

} // namespace

FontNarrowing::FontNarrowing()
{
    if (!holdsHere(QtTrick::ReadsFontsAgain))
        return; // Qt reads the whole configuration itself when it first needs it
    try {
        reader = std::jthread([this] { programFaces = useProgramFacesOnly(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the whole configuration itself when it first needs it.
    }
}

void FontNarrowing::install()
{
    if (reader.joinable())
        reader.join();
    if (!programFaces.empty())
        qApp->installEventFilter(this);
}

bool FontNarrowing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        qApp->removeEventFilter(this);
        // The desktop's fonts are read beside the event loop once the window has settled,
        // long before a pupil can type, so that the reading never competes with the first
        // frames for the processor.
        QTimer::singleShot(std::chrono::milliseconds(250), this, &FontNarrowing::readAllFonts);
    }
    return QObject::eventFilter(watched, event);
}

void FontNarrowing::readAllFonts()
{
    try {
        reader = std::jthread([this] {
            const Configuration whole = wholeConfiguration();
            QMetaObject::invokeMethod(
                this, [this, whole] { useAllFonts(whole, programFaces); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread to spare: read them here and now rather than keep Qt to the program's faces.
        useAllFonts(wholeConfiguration(), programFaces);
    }
}

} // namespace ui
