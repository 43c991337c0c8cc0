/*
 * Shows an empty titled main window and runs the event loop.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tolvane 2.0"));
    window.show();
    return app.exec();
}
