// Another program's text field for the typing test: one line edit that takes the keyboard and
// prints "ready", then every change of its text as "text: ...", on standard output.
#include <QApplication>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLineEdit field;
    field.setWindowTitle(QStringLiteral("Another program"));
    field.resize(400, 40);
    QTextStream out(stdout);
    QObject::connect(&field, &QLineEdit::textChanged,
                     [&out](const QString &text) { out << "text: " << text << Qt::endl; });
    field.show();
    field.activateWindow();
    field.setFocus();
    // Ready once the window really has the keyboard.
    auto *poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (field.hasFocus() && QApplication::focusWindow()) {
            out << "ready" << Qt::endl;
            poll->stop();
        } else {
            field.activateWindow();
        }
    });
    poll->start(50);
    return app.exec();
}
