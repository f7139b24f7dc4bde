#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
