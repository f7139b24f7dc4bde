#include "fonts.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::ProgramFonts fonts;
    QApplication app(argc, argv);
    fonts.install();
    ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
