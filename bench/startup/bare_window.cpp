// The yardstick for the program's start: a bare Qt Widgets main window of the
// program's first-start size, with a label, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("MirakuPad")));
    window.resize(740, 570);
    window.show();
    return QApplication::exec();
}
