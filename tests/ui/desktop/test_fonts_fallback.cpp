// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the desktop's font configuration does not parse (FONTCONFIG_FILE names one that does
// not), the program narrows nothing: Qt has every font of fontconfig's own fallback from the
// start, as it would without the program's help.
#include "desktop/fonts.h"
#include "desktop/program_start.h"

#include <QFontDatabase>
#include <QtTest>

class TestFontsFallback : public QObject
{
    Q_OBJECT

  private slots:
    void knowsEveryFontFromTheStart();
};

void TestFontsFallback::knowsEveryFontFromTheStart()
{
    QVERIFY(qEnvironmentVariable("FONTCONFIG_FILE").endsWith(QStringLiteral("broken-fonts.conf")));
    // a serif face, which the program never starts with where it narrows
    QVERIFY(QFontDatabase::hasFamily(QStringLiteral("DejaVu Serif")));
    QVERIFY(QFontDatabase::hasFamily(ui::arial().family()));
}

int main(int argc, char* argv[])
{
    return ui::runProgram(argc, argv, [&] {
        TestFontsFallback test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "test_fonts_fallback.moc"
