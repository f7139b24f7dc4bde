// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program on a real X server with a window manager, started as a user starts it and
// watched from outside with the standard X11 tools.
#include "designed_places.h"
#include "patience.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace
{

const QString mainCaption = QStringLiteral("Таблицы истинности");
const QString operationsCaption = QStringLiteral("Основные логические операции");
const QString exampleCaption = QStringLiteral("Таблица истинности логического выражения");
const QString precedenceCaption = QStringLiteral("Порядок выполнения логических операций");
const QString noticeCaption = QStringLiteral("Внимание!");

// The designed client areas on the screen, in pixels at a scale of 1.
const QRect mainPlace = designed::mainWindow.pixels();
const QRect operationsPlace = designed::openedPixels(designed::referenceWindows[0]);
const QRect examplePlace = designed::openedPixels(designed::referenceWindows[1]);
const QRect precedencePlace = designed::openedPixels(designed::referenceWindows[2]);

QString tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(patienceMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString xdotool(const QStringList& arguments)
{
    return tool("xdotool", arguments);
}

// Presses keys as a pupil's keyboard sends them, one combination after another ("Tab",
// "alt+F4"), with the checks' own presser (press_keys.py); true when every key was pressed.
bool pressKeys(const QStringList& combinations)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(PRESS_KEYS), combinations);
    return process.waitForFinished(patienceMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The visible windows whose caption begins with `caption`.
QStringList windowsNamed(const QString& caption)
{
    const QString pattern = QStringLiteral("^") + QRegularExpression::escape(caption);
    return xdotool({"search", "--onlyvisible", "--name", pattern}).split('\n', Qt::SkipEmptyParts);
}

QString waitForWindow(const QString& caption)
{
    QDeadlineTimer deadline(patienceMs);
    while (!deadline.hasExpired()) {
        const QStringList found = windowsNamed(caption);
        if (!found.isEmpty())
            return found.first();
        QThread::msleep(50);
    }
    return {};
}

// Waits for a window that the program opens and activates, until the window manager has given
// it the focus: the program asks for that once the window is first drawn, which on a busy
// machine comes after the window is mapped, and would take the focus from a window that a test
// (or a quick pupil) activated meanwhile. True when the window came and has the focus.
bool waitForOpened(const QString& caption, QString* opened = nullptr)
{
    const QString window = waitForWindow(caption);
    if (opened)
        *opened = window;
    if (window.isEmpty())
        return false;
    QDeadlineTimer deadline(patienceMs);
    while (xdotool({"getactivewindow"}).trimmed() != window) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Waits a little for a window that should not come; true when none came.
bool noWindowComes(const QString& caption)
{
    QThread::msleep(700);
    return windowsNamed(caption).isEmpty();
}

QRect clientArea(const QString& window)
{
    const QString info = tool("xwininfo", {"-id", window});
    auto number = [&info](const char* label) {
        const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(info).captured(1).toInt();
    };
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
            number("Height")};
}

QString xproperty(const QString& window, const QString& name)
{
    return tool("xprop", {"-id", window, name}).trimmed();
}

// The older title property as a window list that reads it shows it: X's library decodes it by
// its type (Latin-1, compound text or UTF-8), here into UTF-8.
QString oldTitle(const QString& window)
{
    const QString shown =
        tool("env", {"LC_ALL=C.UTF-8", "xprop", "-id", window, "WM_NAME"}).section('=', 1);
    return shown.trimmed().remove(QRegularExpression(QStringLiteral("^\"|\"$")));
}

// A text property's bytes as UTF-8: xprop prints them as hexadecimal numbers, which no locale or
// version of xprop writes another way (a title in letters comes as octal escapes in the C locale).
QString xtext(const QString& window, const QString& name)
{
    const QString hex = tool("xprop", {"-id", window, "-f", name, "8x", name}).section('=', 1);
    QByteArray bytes;
    for (const QString& number : hex.split(',', Qt::SkipEmptyParts))
        bytes.append(char(number.trimmed().toUInt(nullptr, 16)));
    return QString::fromUtf8(bytes);
}

// The Motif hints say which frame buttons a window wants: decorations bit 0x20 is minimise,
// 0x40 maximise (unless bit 0x1 inverts the meaning).
struct MotifDecorations {
    bool minimise;
    bool maximise;
};

MotifDecorations motifDecorations(const QString& window)
{
    const QString hints = xproperty(window, "_MOTIF_WM_HINTS");
    const QStringList fields = hints.section('=', 1).split(',', Qt::SkipEmptyParts);
    if (fields.size() < 3)
        return {true, true}; // no hints: the window manager's full frame
    bool ok = false;
    const uint flags = fields[0].trimmed().toUInt(&ok, 16);
    const uint decorations = fields[2].trimmed().toUInt(&ok, 16);
    if (!(flags & 0x2) || (decorations & 0x1))
        return {true, true};
    return {bool(decorations & 0x20), bool(decorations & 0x40)};
}

// The class half of WM_CLASS, which docks match against the menu entries' StartupWMClass.
QString windowClass(const QString& window)
{
    const QRegularExpression lastQuoted(QStringLiteral("\"([^\"]*)\"$"));
    return lastQuoted.match(xproperty(window, "WM_CLASS")).captured(1);
}

QString desktopEntryValue(const QString& key)
{
    QFile entry(qEnvironmentVariable("TRUTH_TABLES_DESKTOP_ENTRY"));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString prefix = key + '=';
    for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

bool fixedSize(const QString& window)
{
    const QString hints = xproperty(window, "WM_NORMAL_HINTS");
    const QRegularExpression min(QStringLiteral("minimum size: (\\d+) by (\\d+)"));
    const QRegularExpression max(QStringLiteral("maximum size: (\\d+) by (\\d+)"));
    const auto a = min.match(hints), b = max.match(hints);
    return a.hasMatch() && b.hasMatch() &&
           a.captured(0).section(':', 1) == b.captured(0).section(':', 1);
}

// The screen less the panels, as the window manager gives it.
QRect workArea()
{
    const QStringList n =
        tool("xprop", {"-root", "_NET_WORKAREA"}).section('=', 1).split(',', Qt::SkipEmptyParts);
    return n.size() < 4 ? QRect() : QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
}

// The client area with the frame that the window manager drew around it.
QRect frameOf(const QString& window)
{
    // left, right, top, bottom
    const QStringList e = xproperty(window, "_NET_FRAME_EXTENTS").section('=', 1).split(',');
    if (e.size() < 4)
        return clientArea(window);
    return clientArea(window).adjusted(-e[0].toInt(), -e[2].toInt(), e[1].toInt(), e[3].toInt());
}

// Whether a window lies as it should along one axis of the screen: at its designed start where
// its frame fits there; else within the area and ending at its end, moved no further than
// needed, or, where it is longer than the area, starting at the area's start. A pixel or two
// are left to the rounding of a fractional scale.
bool placedAlong(int designedStart, int frameStart, int frameLength, int frameMargin, int areaStart,
                 int areaLength)
{
    const int frameEnd = frameStart + frameLength, areaEnd = areaStart + areaLength;
    const int designedFrameStart = designedStart - frameMargin;
    if (designedFrameStart >= areaStart && designedFrameStart + frameLength <= areaEnd)
        return std::abs(frameStart - designedFrameStart) <= 1;
    if (frameLength > areaLength)
        return frameStart >= areaStart && frameStart <= areaStart + 2;
    return frameStart >= areaStart && frameEnd <= areaEnd && frameEnd >= areaEnd - 2;
}

QString misplacementText(const QRect& frame, const QRect& area)
{
    return QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}

// What is wrong with the place of a window on the screen, or nothing. Its designed place grows
// with the screen's scale.
QString misplacement(const QString& window, const QRect& designed, double scale)
{
    const QRect area = workArea();
    if (!area.isValid())
        return QStringLiteral("no work area from the window manager");
    const QRect frame = frameOf(window);
    const QRect client = clientArea(window);
    const QPoint start = (QPointF(designed.topLeft()) * scale).toPoint();
    if (placedAlong(start.x(), frame.x(), frame.width(), client.x() - frame.x(), area.x(),
                    area.width()) &&
        placedAlong(start.y(), frame.y(), frame.height(), client.y() - frame.y(), area.y(),
                    area.height()))
        return {};
    return misplacementText(frame, area);
}

// The window manager's frame around a window: the child of the root window that holds it.
QString frameWindow(const QString& window)
{
    const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    const QRegularExpression root(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
    QString child = window;
    for (int depth = 0; depth < 10; ++depth) {
        const QString tree = tool("xwininfo", {"-id", child, "-tree"});
        const QString up = parent.match(tree).captured(1);
        if (up.isEmpty() || up == root.match(tree).captured(1))
            return child;
        child = up;
    }
    return {};
}

// Whether `upper` lies above `lower` on the screen, by the order of the root window's children
// (some managers keep no list of their own of the stacking at first).
bool stackedAbove(const QString& upper, const QString& lower)
{
    auto asNumber = [](const QString& id) { return id.toULongLong(nullptr, 0); };
    const qulonglong upperFrame = asNumber(frameWindow(upper));
    const qulonglong lowerFrame = asNumber(frameWindow(lower));
    // xwininfo lists the children from the top down.
    const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+)"),
                                   QRegularExpression::MultilineOption);
    auto children = child.globalMatch(tool("xwininfo", {"-root", "-children"}));
    while (children.hasNext()) {
        const qulonglong id = asNumber(children.next().captured(1));
        if (id == upperFrame)
            return true;
        if (id == lowerFrame)
            return false;
    }
    return false;
}

// The centre of a window's frame, twice over, so that it stays whole.
QPoint doubleCentre(const QRect& frame)
{
    return frame.topLeft() + frame.bottomRight() + QPoint(1, 1);
}

// The pixels of a rectangle of a window as the X server holds them, the unused bits of each
// left out: the screen's for the root window, a window's own for any other (what the program
// drew, which a compositing manager keeps off the screen until it shows the window).
QByteArray pixels(xcb_connection_t* x, xcb_window_t drawable, const QRect& rect)
{
    constexpr uint32_t colourPlanes = 0xffffff;
    const xcb_get_image_cookie_t asked =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(rect.x()), int16_t(rect.y()),
                      uint16_t(rect.width()), uint16_t(rect.height()), colourPlanes);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(x, asked, nullptr), &std::free);
    if (!image)
        return {};
    return {reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
            xcb_get_image_data_length(image.get())};
}

// The parts of `area` around `hole`: above it, below it, and either side of it.
QList<QRect> around(const QRect& area, const QRect& hole)
{
    const QRect cut = area.intersected(hole);
    if (cut.isEmpty())
        return {area};
    QList<QRect> parts{
        QRect(area.topLeft(), QPoint(area.right(), cut.top() - 1)),
        QRect(QPoint(area.left(), cut.bottom() + 1), area.bottomRight()),
        QRect(QPoint(area.left(), cut.top()), QPoint(cut.left() - 1, cut.bottom())),
        QRect(QPoint(cut.right() + 1, cut.top()), QPoint(area.right(), cut.bottom())),
    };
    parts.removeIf([](const QRect& part) { return part.isEmpty(); });
    return parts;
}

// The clock's labels, its minutes to its seconds, in the main window's client area of the
// given size, which tells the screen's scale; with two pixels to spare for the rounding of a
// fractional scale.
QRect clockIn(const QSize& client)
{
    QRect clock;
    for (const designed::Place& label : designed::labels)
        if (QByteArrayView(label.name) == "Label11" || QByteArrayView(label.name) == "Label13")
            clock |= label.pixels();
    const double scale = double(client.width()) / mainPlace.width();
    return QRect((QPointF(clock.topLeft()) * scale).toPoint(),
                 (QSizeF(clock.size()) * scale).toSize())
        .adjusted(-2, -2, 2, 2);
}

// Whether the screen shows the main window as the program drew it: its part on the screen
// holds the same pixels as the window. A compositing manager (mutter) shows a new window only
// once the program has drawn it, and until then finds no window under a click and drops it; a
// seeing pupil, too, clicks what the screen shows.
bool shownOnScreen(const QString& window)
{
    static const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
    const QRect area = clientArea(window);
    const QRect onScreen =
        area.intersected(QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels));
    if (onScreen.isEmpty())
        return false;
    // The clock's rectangle left out: the program draws a new second there every second, and
    // between the two pictures, two round trips to the X server, or before a compositing
    // manager shows it, a busy machine may take longer than that.
    const QRect clock = clockIn(area.size()).translated(area.topLeft());
    for (const QRect& part : around(onScreen, clock)) {
        const QByteArray own =
            pixels(x.get(), window.toUInt(nullptr, 0), part.translated(-area.topLeft()));
        if (own.isEmpty() || own != pixels(x.get(), screen->root, part))
            return false;
    }
    return true;
}

// Waits until the screen shows the window; true when it does.
bool waitUntilShown(const QString& window)
{
    QDeadlineTimer deadline(patienceMs);
    while (!shownOnScreen(window)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The program as a user starts it.
class Program
{
  public:
    explicit Program(
        const QString& path = qEnvironmentVariable("TRUTH_TABLES_PROGRAM"),
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setProcessEnvironment(environment);
        process.start(path, {});
        process.waitForStarted(patienceMs);
        mainWindow = waitForWindow(mainCaption);
        if (!mainWindow.isEmpty() && !waitUntilShown(mainWindow))
            qWarning("the screen never showed the main window as the program drew it");
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(patienceMs);
        }
    }

    // Clicks the point of the main window's client area, with the window in front.
    void click(QPoint point) const
    {
        xdotool({"windowactivate", "--sync", mainWindow});
        xdotool({"mousemove", "--window", mainWindow, QString::number(point.x()),
                 QString::number(point.y())});
        xdotool({"click", "1"});
    }

    // Presses keys, separated by blanks, with the main window in front; true when all were.
    [[nodiscard]] bool key(const QString& keys) const
    {
        xdotool({"windowactivate", "--sync", mainWindow});
        return pressKeys(keys.split(' '));
    }

    bool ended() { return process.waitForFinished(patienceMs); }

    QProcess process;
    QString mainWindow;
};

// The middle of a button of the main window, in pixels of its client area.
QPoint button(int number)
{
    switch (number) {
    case 1:
        return {316, 80}; // Start
    case 2:
        return {140, 440}; // Check
    case 3:
        return {312, 496}; // Exit
    case 5:
        return {108, 472};
    case 6:
        return {108, 496};
    case 7:
        return {108, 520};
    }
    qFatal("no such button in these tests");
}

// True when a notice box came and was closed with its one button, OK.
bool dismissNotice()
{
    const QString notice = waitForWindow(noticeCaption);
    if (notice.isEmpty())
        return false;
    xdotool({"windowactivate", "--sync", notice});
    if (!pressKeys({"Return"}))
        return false;
    QDeadlineTimer deadline(patienceMs);
    while (!windowsNamed(noticeCaption).isEmpty() && !deadline.hasExpired())
        QThread::msleep(50);
    return windowsNamed(noticeCaption).isEmpty();
}

} // namespace

class TestRealWindows : public QObject
{
    Q_OBJECT
  private slots:
    void mainWindowAsDesigned();
    void referenceWindowsAsDesigned_data();
    void referenceWindowsAsDesigned();
    void windowsNameTheirMenuEntry_data();
    void windowsNameTheirMenuEntry();
    void windowsHaveTheirTitleInAnyLocale_data();
    void windowsHaveTheirTitleInAnyLocale();
    void exitBeforeStartEndsAtOnce();
    void closingTheMainWindowEndsEverything();
    void keyboardWalksTheDesignedOrder();
    void windowsLieWithinTheScreen_data();
    void windowsLieWithinTheScreen();
    void noticeLeavesRoomForItsTitle();
    void mainWindowCoversFixedWindows_data();
    void mainWindowCoversFixedWindows();
    void noticeIsCentredOnTheMainWindow();
};

void TestRealWindows::mainWindowAsDesigned()
{
    Program program;
    QVERIFY(!program.mainWindow.isEmpty());
    QCOMPARE(clientArea(program.mainWindow), mainPlace);
    QVERIFY(fixedSize(program.mainWindow));
    const MotifDecorations frame = motifDecorations(program.mainWindow);
    QVERIFY(!frame.minimise);
    QVERIFY(!frame.maximise);
    QCOMPARE(xtext(program.mainWindow, "_NET_WM_NAME"), mainCaption);
    QVERIFY(xproperty(program.mainWindow, "_NET_WM_ICON").contains("48"));
}

void TestRealWindows::referenceWindowsAsDesigned_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("sizable");
    QTest::newRow("Form2") << 5 << operationsCaption << operationsPlace << true;
    QTest::newRow("Form3") << 6 << exampleCaption << examplePlace << false;
    QTest::newRow("Form4") << 7 << precedenceCaption << precedencePlace << false;
}

void TestRealWindows::referenceWindowsAsDesigned()
{
    QFETCH(int, button);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(bool, sizable);

    Program program;
    program.click(::button(button));
    QString window;
    QVERIFY(waitForOpened(caption, &window));
    QCOMPARE(clientArea(window), place);
    QCOMPARE(fixedSize(window), !sizable);
    const MotifDecorations frame = motifDecorations(window);
    QCOMPARE(frame.minimise, sizable);
    QCOMPARE(frame.maximise, sizable);
    const QString state = xproperty(window, "_NET_WM_STATE");
    QCOMPARE(state.contains("_NET_WM_STATE_SKIP_TASKBAR"), !sizable);
    QVERIFY(xproperty(window, "_NET_WM_ICON").contains("48"));

    // A second press brings the same window back; no copy opens.
    program.click(::button(button));
    QThread::msleep(300);
    QCOMPARE(windowsNamed(caption), QStringList{window});
}

void TestRealWindows::windowsNameTheirMenuEntry_data()
{
    QTest::addColumn<bool>("startedThroughLink");
    QTest::newRow("started by its own name") << false;
    QTest::newRow("started through a link") << true;
}

// A dock finds the menu entry of a running window by the window's class, however the program
// was started; the windows with a taskbar entry must all lead to it.
void TestRealWindows::windowsNameTheirMenuEntry()
{
    QFETCH(bool, startedThroughLink);
    QString path = qEnvironmentVariable("TRUTH_TABLES_PROGRAM");
    QTemporaryDir folder;
    if (startedThroughLink) {
        const QString link = folder.filePath(QStringLiteral("tables"));
        QVERIFY(QFile::link(path, link));
        path = link;
    }
    const QString entryClass = desktopEntryValue(QStringLiteral("StartupWMClass"));
    QVERIFY(!entryClass.isEmpty());

    Program program(path);
    QVERIFY(!program.mainWindow.isEmpty());
    program.click(button(5));
    const QString reference = waitForWindow(operationsCaption);
    QVERIFY(!reference.isEmpty());
    for (const QString& window : {program.mainWindow, reference})
        QCOMPARE(windowClass(window), entryClass);
}

void TestRealWindows::windowsHaveTheirTitleInAnyLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("C.UTF-8") << QStringLiteral("C.UTF-8");
}

// Window lists, and tools that find a window by its title, read the older title property, which
// X's library fills in the character set of the program's locale; a pupil's session may have
// any, the bare C locale of a kiosk included.
void TestRealWindows::windowsHaveTheirTitleInAnyLocale()
{
    QFETCH(QString, locale);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    Program program(qEnvironmentVariable("TRUTH_TABLES_PROGRAM"), environment);
    QVERIFY2(!program.mainWindow.isEmpty(), "no main window found by its title");
    QCOMPARE(oldTitle(program.mainWindow), mainCaption);
    program.click(button(5));
    QString reference;
    QVERIFY2(waitForOpened(operationsCaption, &reference),
             "no reference window found by its title");
    QCOMPARE(oldTitle(reference), operationsCaption);
}

void TestRealWindows::exitBeforeStartEndsAtOnce()
{
    Program program;
    program.click(button(3));
    QVERIFY(program.ended());
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
}

void TestRealWindows::closingTheMainWindowEndsEverything()
{
    Program program;
    // Each window is awaited before the next press: on a busy machine one that opened late
    // would come up over the main window's buttons and take the next click.
    const std::pair<int, QString> references[] = {
        {5, operationsCaption}, {6, exampleCaption}, {7, precedenceCaption}};
    for (const auto& [number, caption] : references) {
        program.click(button(number));
        QVERIFY(waitForOpened(caption));
    }
    QVERIFY(program.key("alt+F4")); // the window manager's close, as the close box does
    QVERIFY(program.ended());
    QCOMPARE(program.process.exitCode(), 0);
    for (const QString& caption :
         {mainCaption, operationsCaption, exampleCaption, precedenceCaption})
        QVERIFY(windowsNamed(caption).isEmpty());
}

void TestRealWindows::keyboardWalksTheDesignedOrder()
{
    // Focus starts on Check: before Start it answers with a notice.
    Program program;
    QVERIFY(program.key("space"));
    QVERIFY(dismissNotice());

    // Enter and Esc press nothing, on a button or in a cell.
    QVERIFY(program.key("Return"));
    QVERIFY(program.key("Escape"));
    QVERIFY(noWindowComes(noticeCaption));

    // Check, Exit, Next: Next before Start is refused with a notice.
    QVERIFY(program.key("Tab Tab"));
    QVERIFY(program.key("space"));
    QVERIFY(dismissNotice());

    // Then the first reference button.
    QVERIFY(program.key("Tab"));
    QVERIFY(program.key("space"));
    QVERIFY(waitForOpened(operationsCaption));

    // On through the 80 text fields, where Enter presses nothing, to Start and then Пример.
    QVERIFY(program.key("Tab Return Escape"));
    QVERIFY(noWindowComes(noticeCaption));
    QStringList tabs;
    for (int i = 1; i < 82; ++i)
        tabs << "Tab";
    QVERIFY(program.key(tabs.join(' ')));
    QVERIFY(program.key("space"));
    QVERIFY(!waitForWindow(exampleCaption).isEmpty());
    QVERIFY(windowsNamed(noticeCaption).isEmpty());
    QVERIFY(!program.process.waitForFinished(500)); // still running
}

// Run on screens of every size and scale: each window lies within the screen, frame included,
// at its designed place where that fits and moved no further than needed where it does not.
// The keyboard opens each reference window alone: the mouse could not reach a button that a
// screen too small for the main window leaves below its edge.
void TestRealWindows::windowsLieWithinTheScreen_data()
{
    QTest::addColumn<int>("tabs"); // from Check to the window's button; 0: the main window
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Form1") << 0 << mainCaption << mainPlace;
    QTest::newRow("Form2") << 3 << operationsCaption << operationsPlace;
    QTest::newRow("Form3") << 85 << exampleCaption << examplePlace;
    QTest::newRow("Form4") << 86 << precedenceCaption << precedencePlace;
}

void TestRealWindows::windowsLieWithinTheScreen()
{
    QFETCH(int, tabs);
    QFETCH(QString, caption);
    QFETCH(QRect, place);

    Program program;
    QVERIFY(!program.mainWindow.isEmpty());
    const double scale = clientArea(program.mainWindow).width() / double(mainPlace.width());
    if (tabs > 0)
        QVERIFY(program.key(QStringList(tabs, "Tab").join(' ') + " space"));
    const QString window = waitForWindow(caption);
    QVERIFY(!window.isEmpty());
    // The window is placed once the window manager has framed it.
    QDeadlineTimer deadline(patienceMs);
    QString wrong = misplacement(window, place, scale);
    while (!wrong.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(50);
        wrong = misplacement(window, place, scale);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The title bar lies on the screen, close box and all, and a window that the pupil can
    // resize opens no larger than the screen.
    const QRect frame = frameOf(window), area = workArea();
    QVERIFY2(frame.top() >= area.top() && frame.left() >= area.left() &&
                 frame.right() <= area.right(),
             qPrintable(misplacementText(frame, area)));
    if (!fixedSize(window))
        QVERIFY2(area.contains(frame), qPrintable(misplacementText(frame, area)));
}

void TestRealWindows::noticeLeavesRoomForItsTitle()
{
    // Beside its icon and three buttons, openbox shows the title "Внимание!" whole in a window
    // at least this wide, and shortens it in a narrower one.
    constexpr int roomForTitle = 187;
    Program program;
    program.click(button(1));
    program.click(button(2)); // Check with every cell empty: the shortest notice
    const QString notice = waitForWindow(noticeCaption);
    QVERIFY(!notice.isEmpty());
    QVERIFY(clientArea(notice).width() >= roomForTitle);
    QVERIFY(dismissNotice());
}

// The fixed reference windows have no owner: a click on the main window brings it above them,
// so that they never hide the grid.
void TestRealWindows::mainWindowCoversFixedWindows_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Form3") << 6 << exampleCaption;
    QTest::newRow("Form4") << 7 << precedenceCaption;
}

void TestRealWindows::mainWindowCoversFixedWindows()
{
    QFETCH(int, button);
    QFETCH(QString, caption);

    Program program;
    program.click(::button(button));
    QString window;
    QVERIFY(waitForOpened(caption, &window));
    QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(window, program.mainWindow), patienceMs);
    // A bare spot of the window's green, beside the question number: a click and nothing else.
    xdotool({"mousemove", "--window", program.mainWindow, "10", "10"});
    xdotool({"click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(program.mainWindow, window), patienceMs);
}

void TestRealWindows::noticeIsCentredOnTheMainWindow()
{
    Program program;
    program.click(button(2)); // Check before Start
    const QString notice = waitForWindow(noticeCaption);
    QVERIFY(!notice.isEmpty());
    // The box is placed once the window manager has framed it; a pixel is left to rounding.
    auto offset = [&] {
        return doubleCentre(frameOf(notice)) - doubleCentre(frameOf(program.mainWindow));
    };
    auto centred = [](QPoint off) { return std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2; };
    QDeadlineTimer deadline(patienceMs);
    while (!centred(offset()) && !deadline.hasExpired())
        QThread::msleep(50);
    const QPoint off = offset();
    QVERIFY2(centred(off),
             qPrintable(QStringLiteral("centre %1, %2 half-pixels off").arg(off.x()).arg(off.y())));
    QVERIFY(dismissNotice());
}

QTEST_GUILESS_MAIN(TestRealWindows)
#include "test_real_windows.moc"
