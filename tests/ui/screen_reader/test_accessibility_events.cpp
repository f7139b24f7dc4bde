// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tells a screen reader, as the accessibility bridge receives it: the events
// are caught where Qt hands them to the bridge, so that these tests need no accessibility bus.

#include "desktop/qt_tricks.h"
#include "patience.h"
#include "screen_reader/announcer.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace
{

// One event as the bridge receives it, with what the object gave a screen reader then: its
// name, or an announcement's words.
struct Event {
    QString object;
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

// Whether the announcer should tell each moment through an announcement on this Qt: where the
// Qt that the test was built with and the one it runs with have one (desktop/qt_tricks.cpp); else
// through a notification.
bool announcementsExpected()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return ui::holdsHere(ui::QtTrick::AnnouncementIsSpokenAlone);
#else
    return false;
#endif
}

// Takes the place of the bridge while it lives, with a screen reader as good as listening.
class Bridge
{
  public:
    Bridge()
    {
        wasActive = QAccessible::isActive();
        platform()->setActive(true);
        events().clear();
        before = QAccessible::installUpdateHandler(receive);
    }
    ~Bridge()
    {
        QAccessible::installUpdateHandler(before);
        platform()->setActive(wasActive);
    }
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    static QList<Event>& events()
    {
        static QList<Event> seen;
        return seen;
    }

    // Whether this bridge is the one that Qt hands events to now.
    static bool listening()
    {
        const QAccessible::UpdateHandler now = QAccessible::installUpdateHandler(receive);
        return now == receive;
    }

  private:
    // Qt tells the widgets that a screen reader listens through its platform's accessibility,
    // which offscreen has too but never turns on by itself.
    static QPlatformAccessibility* platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void receive(QAccessibleEvent* event)
    {
        QAccessibleInterface* face = event->accessibleInterface();
        QString name = face ? face->text(QAccessible::Name) : QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            name = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
        events() << Event{event->object() ? event->object()->objectName() : QString(),
                          event->type(), face ? face->role() : QAccessible::NoRole, name};
    }

    QAccessible::UpdateHandler before = nullptr;
    bool wasActive = false;
};

QList<Event> eventsOf(const QString& object)
{
    QList<Event> found;
    for (const Event& e : Bridge::events())
        if (e.object == object)
            found << e;
    return found;
}

// The fields that Next empties; the header of C (Text3) then takes the new question's header,
// which a screen reader may well be told.
bool isEmptiedField(const QString& name)
{
    return name.startsWith(QLatin1String("Text")) && name != QLatin1String("Text3");
}

// Whether a screen reader speaks the event as it comes, away from the focus: a notification
// shown, or an announcement.
bool isSpoken(const Event& e)
{
    if (e.type == QAccessible::ObjectShow)
        return e.role == QAccessible::Notification;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return e.type == QAccessible::Announcement;
#else
    return false;
#endif
}

// What the announcer was heard to say, with its words.
QStringList announced()
{
    QStringList said;
    for (const Event& e : Bridge::events())
        if (isSpoken(e))
            said << e.name;
    return said;
}

// How many notifications were shown.
qsizetype notificationsShown()
{
    qsizetype shown = 0;
    for (const Event& e : Bridge::events())
        shown += e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification;
    return shown;
}

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Start, the first question answered right, and Check: a table full of the answer.
void answerFirstQuestion(WindowFixture& f)
{
    f.press(layout::Button::Start);
    f.typeAnswer();
    f.press(layout::Button::Check);
}

// Questions 1 to `last` answered and checked, moving on with clicks on Next.
void answerUpTo(WindowFixture& f, int last)
{
    answerFirstQuestion(f);
    for (int question = 2; question <= last; ++question) {
        f.press(layout::Button::Next);
        f.typeAnswer();
        f.press(layout::Button::Check);
    }
}

// The steps that move the focus, hide controls and announce, each pressed from where a pupil
// presses it.
enum class Step {
    StartBySpace,
    NextByKeyFromAFilledCell,
    NextToTheLastBySpace,
    GradeByKeyFromACell,
    GradeBySpaceOnExit
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestAccessibilityEvents : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }

    // Next empties a filled table without telling the screen reader field by field: while the
    // table empties, nothing of the grid reaches the bridge; after it, each field whose name
    // changed is renamed once, and then the new question is announced.
    void nextHoldsBackTheEmptyingOfTheTable()
    {
        WindowFixture f;
        f.order = {17, 1};
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get(), patienceMs));
        Bridge bridge;
        answerFirstQuestion(f);
        for (int n = 1; n <= 80; ++n) // and every draft and header too
            if (f.text(n)->text().isEmpty())
                f.text(n)->setText(QStringLiteral("1"));
        QMap<QString, QString> namesBefore;
        for (int n = 1; n <= 80; ++n)
            namesBefore[f.text(n)->objectName()] = accessibleName(f.text(n));

        Bridge::events().clear();
        f.press(layout::Button::Next);
        QCOMPARE(f.cell(core::TableColumn::R, 8)->text(), QString()); // the table was emptied

        QStringList renamed, expectedRenamed;
        qsizetype lastRename = -1;
        const QList<Event>& events = Bridge::events();
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (!isEmptiedField(events[i].object))
                continue;
            QVERIFY2(events[i].type == QAccessible::NameChanged, qPrintable(events[i].object));
            renamed << events[i].object;
            lastRename = i;
        }
        for (int n = 1; n <= 80; ++n)
            if (isEmptiedField(f.text(n)->objectName()) &&
                accessibleName(f.text(n)) != namesBefore[f.text(n)->objectName()])
                expectedRenamed << f.text(n)->objectName();
        QVERIFY(!expectedRenamed.isEmpty()); // the result cells name their row's arguments
        renamed.sort();
        expectedRenamed.sort();
        QCOMPARE(renamed, expectedRenamed);

        const QString question = QStringLiteral("Вопрос 2. а и не бэ.");
        QCOMPARE(announced().size(), 1);
        QVERIFY2(announced()[0].startsWith(question), qPrintable(announced()[0]));
        qsizetype announcement = -1;
        for (qsizetype i = 0; i < events.size(); ++i)
            if (isSpoken(events[i]))
                announcement = i;
        QVERIFY(announcement > lastRename);
    }

    // Next by its key from a filled cell: the screen reader is told that the focused cell was
    // emptied, after the burst and before the question, so that a braille display does not
    // go on showing what the cell held; no other field's text is told.
    void nextTellsTheFocusedCellItWasEmptied()
    {
        WindowFixture f;
        f.order = {17, 1};
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        Bridge bridge;
        answerFirstQuestion(f);
        f.cell(core::TableColumn::R, 8)->setFocus();
        Bridge::events().clear();
        QTest::keyClick(f.cell(core::TableColumn::R, 8), Qt::Key_F9);
        QCOMPARE(f.cell(core::TableColumn::R, 8)->text(), QString());
        qsizetype emptied = -1, announcement = -1;
        const QList<Event>& events = Bridge::events();
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (events[i].type == QAccessible::TextRemoved) {
                QCOMPARE(events[i].object, QStringLiteral("Text75"));
                emptied = i;
            }
            if (isSpoken(events[i]))
                announcement = i;
        }
        QVERIFY(emptied >= 0);
        QVERIFY(announcement > emptied);
    }

    // A step that moves the focus and hides controls moves the focus first, once, to where the
    // pupil goes next, so that no control hides with the focus on it (Qt would pass the focus
    // on, and the screen reader speak every move); everything the step tells of the grid, of
    // the focus and of what hides comes before its announcement, which comes once, last.
    void eachStepIsToldInItsOrder_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("moves"); // the focus's moves, in order
        QTest::newRow("Start by Space: to A1") << Step::StartBySpace << QStringList{"Text4"};
        QTest::newRow("Next by its key from a filled cell: the focus stays")
            << Step::NextByKeyFromAFilledCell << QStringList{};
        QTest::newRow("Next by Space to the last question: to Check")
            << Step::NextToTheLastBySpace << QStringList{"Command2"};
        QTest::newRow("the grade by Exit's key from a cell: to Exit")
            << Step::GradeByKeyFromACell << QStringList{"Command3"};
        QTest::newRow("the grade by Space on Exit: the focus stays")
            << Step::GradeBySpaceOnExit << QStringList{};
    }
    void eachStepIsToldInItsOrder()
    {
        QFETCH(Step, step);
        QFETCH(QStringList, moves);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        Bridge bridge;
        QWidget* from = nullptr;
        Qt::Key key = Qt::Key_Space;
        switch (step) {
        case Step::StartBySpace:
            from = f.command(layout::Button::Start);
            break;
        case Step::NextByKeyFromAFilledCell:
            answerFirstQuestion(f);
            for (int n = 1; n <= 80; ++n)
                if (f.text(n)->text().isEmpty())
                    f.text(n)->setText(QStringLiteral("1"));
            from = f.cell(core::TableColumn::R, 8);
            key = Qt::Key_F9;
            break;
        case Step::NextToTheLastBySpace:
            answerUpTo(f, core::questionCount - 1);
            from = f.command(layout::Button::Next);
            break;
        case Step::GradeByKeyFromACell:
        case Step::GradeBySpaceOnExit:
            answerUpTo(f, 2);
            from = step == Step::GradeBySpaceOnExit
                       ? f.command(layout::Button::Exit)
                       : static_cast<QWidget*>(f.cell(core::TableColumn::R, 8));
            key = step == Step::GradeBySpaceOnExit ? Qt::Key_Space : Qt::Key_F10;
            break;
        }
        from->setFocus();
        QCOMPARE(QApplication::focusWidget(), from);
        Bridge::events().clear();
        QTest::keyClick(from, key);

        QStringList moved, hiddenWithTheFocus;
        QString focus = from->objectName();
        qsizetype announcement = -1, lastTold = -1;
        const QList<Event>& events = Bridge::events();
        for (qsizetype i = 0; i < events.size(); ++i) {
            const Event& e = events[i];
            if (isSpoken(e)) { // shown as a notification, or announced, as the Qt has it
                QVERIFY2(announcement < 0, "announced twice");
                announcement = i;
            }
            if (e.object.isEmpty()) // the announcer's own showing and hiding
                continue;
            if (e.type == QAccessible::Focus) {
                moved << e.object;
                focus = e.object;
            }
            if (e.type == QAccessible::ObjectHide && e.object == focus)
                hiddenWithTheFocus << e.object;
            if (e.type == QAccessible::Focus || e.type == QAccessible::ObjectHide ||
                e.object.startsWith(QLatin1String("Text")))
                lastTold = i;
        }
        QCOMPARE(moved, moves);
        QCOMPARE(hiddenWithTheFocus, QStringList{});
        QVERIFY(announcement >= 0);
        QVERIFY2(announcement > lastTold,
                 qPrintable(QStringLiteral("announced before event %1 of %2")
                                .arg(events[lastTold].type)
                                .arg(events[lastTold].object)));
    }

    // Once Next is done, the bridge is told everything again, as before it.
    void theBridgeHearsAgainAfterNext()
    {
        WindowFixture f;
        f.order = {17, 1};
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
        Bridge bridge;
        answerFirstQuestion(f);
        f.press(layout::Button::Next);
        QVERIFY(Bridge::listening());
        Bridge::events().clear();
        f.cell(core::TableColumn::A, 3)->setFocus();
        QTest::keyClicks(f.cell(core::TableColumn::A, 3), QStringLiteral("1"));
        QVERIFY(!eventsOf(QStringLiteral("Text6")).isEmpty());
        QVERIFY(!eventsOf(QStringLiteral("Text70")).isEmpty()); // R3 names its new argument
    }

    // Each message is told with its spoken words, also when the same words come twice: where
    // the Qt has announcements, as an announcement, and no notification is shown (a screen
    // reader would say a word for its role first); elsewhere as a notification shown anew,
    // with the message as its name.
    void theAnnouncerTellsEachMessage()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs));
        ui::Announcer announcer(&window);
        Bridge bridge;
        announcer.say({"Правильно. Ответ 0 1.", "Правильно. Ответ 01"});
        announcer.say({"Правильно. Ответ 0 1.", "Правильно. Ответ 01"});
        announcer.say({"Ошибка. Ответ, пусто.", "Ошибка. Ответ пуст"});
        QCOMPARE(announced(), (QStringList{"Правильно. Ответ 0 1.", "Правильно. Ответ 0 1.",
                                           "Ошибка. Ответ, пусто."}));
        if (announcementsExpected()) {
            QCOMPARE(Bridge::events().size(), 3); // the announcements, and nothing else
            QCOMPARE(notificationsShown(), 0);
            QVERIFY(!announcer.isVisible());
        } else {
            QCOMPARE(notificationsShown(), 3);
            QVERIFY(announcer.isVisible());
        }
    }

    // The opening message waits for the window to become active, and comes once.
    void theAnnouncerWaitsForTheWindow()
    {
        QWidget window;
        ui::Announcer announcer(&window);
        Bridge bridge;
        announcer.sayWhenActive({"Тест ещё не начат.", "Тест не начат."});
        QCoreApplication::processEvents();
        QCOMPARE(announced(), QStringList{});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, patienceMs));
        QTRY_COMPARE_WITH_TIMEOUT(announced(), QStringList{"Тест ещё не начат."}, patienceMs);
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other, patienceMs));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, patienceMs));
        QTest::qWait(50);
        QCOMPARE(announced(), QStringList{"Тест ещё не начат."});
    }
};

QTEST_MAIN(TestAccessibilityEvents)
#include "test_accessibility_events.moc"
