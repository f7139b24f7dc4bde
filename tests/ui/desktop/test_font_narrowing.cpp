// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which look-alikes of Arial the program starts with.
#include "desktop/font_narrowing.h"

#include <QtTest>

#include <string_view>

using LookAlikes = std::vector<ui::LookAlike>;
// Qt's meta-type system has to know the list type before addColumn and QFETCH can carry it as one
// cell of a row.
Q_DECLARE_METATYPE(LookAlikes)

namespace
{

// One flag for each entry of ui::signsArialMayLack, in that array's order: set where `drawn`
// contains the sign. A sign in `drawn` that the array lacks is ignored, and an empty `drawn`
// leaves every flag false.
ui::Signs signs(std::u32string_view drawn)
{
    ui::Signs result;
    for (std::size_t i = 0; i < std::size(ui::signsArialMayLack); ++i)
        result[i] = drawn.find(ui::signsArialMayLack[i]) != std::u32string_view::npos;
    return result;
}

// As Debian's rules name them for Arial, with the signs each draws.
const ui::LookAlike arial{"Arial", true, signs(U"→↔")};
const ui::LookAlike liberation{"Liberation Sans", true, signs(U"→↔")};
const ui::LookAlike nimbus{"Nimbus Sans", true, signs(U"→↔⇒⇔∧∨")};
const ui::LookAlike noto{"Noto Sans", true, signs(U"")};
const ui::LookAlike freeSans{"FreeSans", true, signs(U"→↔⇒⇔∧∨")};
const ui::LookAlike dejaVu{"DejaVu Sans", true, signs(U"→↔⇒⇔∧∨")};

// The look-alike as it stands where its font is not installed, its signs cleared along with the
// flag. It is taken by value, so the constants above stay whole for the other rows.
ui::LookAlike missing(ui::LookAlike lookAlike)
{
    lookAlike.installed = false;
    lookAlike.draws.reset();
    return lookAlike;
}

} // namespace

class TestFontNarrowing : public QObject
{
    Q_OBJECT

  private slots:
    void keepsTheLookAlikesThatDrawASign_data();
    void keepsTheLookAlikesThatDrawASign();
};

void TestFontNarrowing::keepsTheLookAlikesThatDrawASign_data()
{
    QTest::addColumn<LookAlikes>("lookAlikes");
    QTest::addColumn<QStringList>("kept");
    // Liberation Sans draws the same → and ↔ as Arial before it, so it drops out, while Nimbus
    // Sans adds ⇒, ⇔, ∧ and ∨. DejaVu Sans adds no sign after that, yet is expected in each row
    // that has it installed.
    QTest::newRow("Arial present") << LookAlikes{arial, liberation, nimbus, dejaVu}
                                   << QStringList{"Arial", "Nimbus Sans", "DejaVu Sans"};
    QTest::newRow("only Liberation Sans")
        << LookAlikes{missing(arial), liberation, missing(nimbus), missing(dejaVu)}
        << QStringList{"Liberation Sans"};
    QTest::newRow("a look-alike before DejaVu Sans that draws none of the signs")
        << LookAlikes{missing(arial), liberation, noto, dejaVu}
        << QStringList{"Liberation Sans", "DejaVu Sans"};
    QTest::newRow("a look-alike that draws the signs Liberation Sans lacks")
        << LookAlikes{missing(arial), liberation, noto, nimbus, dejaVu}
        << QStringList{"Liberation Sans", "Nimbus Sans", "DejaVu Sans"};
    QTest::newRow("a look-alike that draws only signs an earlier one draws")
        << LookAlikes{missing(arial), liberation, nimbus, freeSans, dejaVu}
        << QStringList{"Liberation Sans", "Nimbus Sans", "DejaVu Sans"};
    // The first installed family is kept whatever it draws. Here that is FreeSans, which leaves
    // Nimbus Sans nothing to add.
    QTest::newRow("the first installed draws every sign")
        << LookAlikes{missing(arial), missing(liberation), freeSans, nimbus, dejaVu}
        << QStringList{"FreeSans", "DejaVu Sans"};
    QTest::newRow("none installed")
        << LookAlikes{missing(arial), missing(liberation), missing(nimbus), missing(dejaVu)}
        << QStringList{};
    QTest::newRow("none named") << LookAlikes{} << QStringList{};
}

void TestFontNarrowing::keepsTheLookAlikesThatDrawASign()
{
    QFETCH(LookAlikes, lookAlikes);
    QFETCH(QStringList, kept);
    // Gathered into a QStringList so that QCOMPARE checks the order of the families as well as
    // their names.
    QStringList result;
    for (const std::string& family : ui::familiesToKeep(lookAlikes))
        result << QString::fromStdString(family);
    QCOMPARE(result, kept);
}

// The choice works on the rows' data alone, so the test needs no display and no installed font.
QTEST_GUILESS_MAIN(TestFontNarrowing)

#include "test_font_narrowing.moc"
