// The yardstick for the start-up benchmark: the least a Qt Widgets program does before its
// first window shows, an empty window of Tallwick's size. What Qt itself costs at start differs
// between Qt versions; Tallwick's time divided by this one shows what Tallwick adds.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(145, 119);
    window.setVisible(true); // as Tallwick shows its window, never full-screen
    return QApplication::exec();
}
