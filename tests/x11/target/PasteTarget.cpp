// A stand-in for another program the user pastes into: one editor window
// (rich: it takes HTML; plain: only text) that writes what it holds to a file
// after every change. Usage: paste_target rich|plain OUTPUT-FILE TITLE
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextEdit>

namespace {

void Store(const QString& file, const QString& content) {
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(content.toUtf8());
        out.commit();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4)
        return 2;
    const QString file = args[2];
    QWidget* editor = nullptr;
    if (args[1] == QStringLiteral("rich")) {
        auto* rich = new QTextEdit;
        QObject::connect(rich, &QTextEdit::textChanged,
                         [rich, file] { Store(file, rich->toHtml()); });
        editor = rich;
    } else {
        auto* plain = new QPlainTextEdit;
        QObject::connect(plain, &QPlainTextEdit::textChanged,
                         [plain, file] { Store(file, plain->toPlainText()); });
        editor = plain;
    }
    editor->setWindowTitle(args[3]);
    editor->resize(400, 300);
    editor->show();
    editor->activateWindow();
    const int status = QApplication::exec();
    delete editor;
    return status;
}
