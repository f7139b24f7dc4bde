// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patience.h"
#include "window_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace
{

// The windows in the order of designed::referenceWindows, which gives their places.
struct Reference {
    layout::Button button;
    // The object name by which topLevelsNamed finds the window; it also labels the data rows.
    QString name;
    QString caption;
    // Chooses the branch in openAsDesigned: minimum and maximum size must differ for a sizable
    // window and be equal for a fixed one.
    bool sizable;
};

const QList<Reference> references{
    {layout::Button::Operations, "Form2", "Основные логические операции", true},
    {layout::Button::Example, "Form3", "Таблица истинности логического выражения А * (- В)", false},
    {layout::Button::Precedence, "Form4", "Порядок выполнения логических операций", false},
};

// Looks through a fresh list of Qt's top-level widgets on every call. Hidden ones are in that list
// too, so a count of 0 means the window is gone, not merely out of sight, and a count of 2 would
// show a duplicate.
QList<QWidget*> topLevelsNamed(const QString& name)
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            found << w;
    return found;
}

} // namespace

class TestReferenceWindows : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup();
    void openAsDesigned_data();
    void openAsDesigned();
    void oneOfEachInFront_data();
    void oneOfEachInFront();
    void closedWindowComesBackAtItsPlace();
    void mainWindowWorksWhileAllAreOpen();
    void endingTheProgramClosesThem();
    void contentsAreDrawn();
};

// Qt Test runs this after each test function and each data row, when the test's local fixture has
// already been destroyed.
void TestReferenceWindows::cleanup()
{
    // No window may outlive the main window that opened it.
    for (const Reference& d : references)
        QCOMPARE(topLevelsNamed(d.name).size(), 0);
    checkNoWindowLeft();
}

void TestReferenceWindows::openAsDesigned_data()
{
    QTest::addColumn<int>("index");
    // The row carries the index rather than the entry, because openAsDesigned uses the same number
    // in designed::referenceWindows.
    for (int i = 0; i < references.size(); ++i)
        QTest::newRow(qPrintable(references[i].name)) << i;
}

void TestReferenceWindows::openAsDesigned()
{
    QFETCH(int, index);
    const Reference& d = references[index];
    WindowFixture f;
    QCOMPARE(topLevelsNamed(d.name).size(), 0); // exists only while open
    f.press(d.button);
    const QList<QWidget*> opened = topLevelsNamed(d.name);
    QCOMPARE(opened.size(), 1);
    QWidget* w = opened[0];
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), d.caption);
    QCOMPARE(w->geometry(), designed::openedPixels(designed::referenceWindows[std::size_t(index)]));
    // With no parent, Qt neither keeps the window above the main one nor deletes it along with it;
    // endingTheProgramClosesThem therefore checks the deletion separately.
    QCOMPARE(w->parentWidget(), nullptr);
    QVERIFY(!w->isModal());
    QVERIFY(!w->windowIcon().isNull());
    const Qt::WindowFlags flags = w->windowFlags();
    if (d.sizable) {
        QCOMPARE(w->windowType(), Qt::Window);
        QVERIFY(w->minimumSize() != w->maximumSize());
    } else {
        // An ordinary window, which the main window can cover, as a dialog could not be.
        QCOMPARE(w->windowType(), Qt::Window);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }
    // The letters sought here are Latin. The А and В in the caption of Form3 are Cyrillic, look
    // the same and must stay so.
    QVERIFY(!w->windowTitle().contains('A') && !w->windowTitle().contains('B'));
}

void TestReferenceWindows::oneOfEachInFront_data()
{
    openAsDesigned_data();
}

void TestReferenceWindows::oneOfEachInFront()
{
    QFETCH(int, index);
    const Reference& d = references[index];
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    // Three presses must still leave a single window, which the count after the loop checks.
    for (int press = 0; press < 3; ++press)
        f.press(d.button);
    QCOMPARE(topLevelsNamed(d.name).size(), 1);
    QWidget* w = topLevelsNamed(d.name)[0];
    QVERIFY(QTest::qWaitForWindowActive(w, patienceMs));

    // Moved by the user and pressed for again: it comes to the front where the user left it.
    w->move(w->pos() + QPoint(30, 40));
    const QRect moved = w->geometry();
    // The main window has to be active first; otherwise the later wait for w would succeed at
    // once, whatever the press did.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    f.press(d.button);
    QVERIFY(QTest::qWaitForWindowActive(w, patienceMs));
    QCOMPARE(w->geometry(), moved);
    QCOMPARE(topLevelsNamed(d.name).size(), 1);
}

void TestReferenceWindows::closedWindowComesBackAtItsPlace()
{
    WindowFixture f;
    f.press(layout::Button::Operations);
    // QPointer turns null when the widget is destroyed, where a plain pointer would dangle.
    QPointer<QWidget> first = topLevelsNamed("Form2")[0];
    // A place and size unlike the designed ones, so that a remembered geometry would fail the last
    // comparison.
    first->setGeometry(10, 20, 300, 200);
    QVERIFY(first->close());
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), patienceMs); // the close box destroys it
    f.press(layout::Button::Operations);
    // Plain pixel numbers, whereas openAsDesigned compares with the result of openedPixels, so a
    // change in that conversion shows up here.
    QCOMPARE(topLevelsNamed("Form2")[0]->geometry(), QRect(96, 407, 813, 326));
}

void TestReferenceWindows::mainWindowWorksWhileAllAreOpen()
{
    WindowFixture f;
    f.order = {17};
    for (const Reference& d : references)
        f.press(d.button);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const QString second = f.label(layout::Label::Seconds)->text();
    QTRY_VERIFY_WITH_TIMEOUT(f.label(layout::Label::Seconds)->text() != second,
                             patienceMs); // the clock goes on
    f.press(layout::Button::Start);
    f.typeAnswer();
    f.press(layout::Button::Check);
    QCOMPARE(f.label(layout::Label::Verdict)->text(), QStringLiteral("Правильно"));
    f.press(layout::Button::Next);
    f.typeAnswer();
    f.press(layout::Button::Check);
    f.press(layout::Button::Exit);
    QVERIFY(f.label(layout::Label::TaskOrGrade)->text().startsWith(QStringLiteral("Ваша оценка")));
    // On the grade screen the reference buttons still work, and the windows are still there.
    for (const Reference& d : references)
        QCOMPARE(topLevelsNamed(d.name).size(), 1);
    QVERIFY(topLevelsNamed("Form3")[0]->close());
    // Waiting for the count to reach 0 proves that the window counted after the next press is a
    // new one.
    QTRY_COMPARE_WITH_TIMEOUT(topLevelsNamed("Form3").size(), 0, patienceMs);
    f.press(layout::Button::Example);
    QCOMPARE(topLevelsNamed("Form3").size(), 1);
}

void TestReferenceWindows::endingTheProgramClosesThem()
{
    auto f = std::make_unique<WindowFixture>();
    for (const Reference& d : references)
        f->press(d.button);
    f->window.reset();
    // Counted at once, without running the event loop: deletion put off until later would fail
    // here.
    for (const Reference& d : references)
        QCOMPARE(topLevelsNamed(d.name).size(), 0);
}

void TestReferenceWindows::contentsAreDrawn()
{
    // A pixel of each drawing, and a pixel of the dialog background where a drawing ends.
    WindowFixture f;
    for (const Reference& d : references)
        f.press(d.button);
    // Renders the window without its frame, so x and y start at the corner of its contents. They
    // are image pixels, equal to widget pixels only at a device pixel ratio of 1. The window must
    // be open, as the first match is taken unchecked.
    const auto pixel = [](const QString& name, int x, int y) {
        return topLevelsNamed(name)[0]->grab().toImage().pixelColor(x, y);
    };
    const QColor background = QApplication::palette().color(QPalette::Window);
    QCOMPARE(pixel("Form2", 3, 3), QColor(Qt::white));
    // Form2 opens 326 pixels high, with rows 0 to 325, so row 323 lies just above the bottom edge.
    QCOMPARE(pixel("Form2", 100, 323), background);
    // The union is shaded where the circles overlap, the intersection only there.
    const QColor shade(211, 211, 211);
    QCOMPARE(pixel("Form2", 249, 266), shade);
    // This point is 49 pixels left of the one before, as 364 is of 413 below. The same step out of
    // the overlap stays shaded in the union but turns white in the intersection.
    QCOMPARE(pixel("Form2", 200, 266), shade);
    QCOMPARE(pixel("Form2", 413, 266), shade);
    QCOMPARE(pixel("Form2", 364, 266), QColor(Qt::white));
    QCOMPARE(pixel("Form3", 1, 30), QColor(0, 128, 0));
    QCOMPARE(pixel("Form3", 20, 200), QColor(Qt::white));
    QCOMPARE(pixel("Form3", 10, 254), background);
    QCOMPARE(pixel("Form4", 2, 2), QColor(168, 255, 170));
    QCOMPARE(pixel("Form4", 500, 10), background);
}

// The application object is created here, after the static references list, which may therefore
// hold plain data but no widgets.
QTEST_MAIN(TestReferenceWindows)
#include "test_reference_windows.moc"
