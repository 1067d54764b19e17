// Build-time tool: renders the help source (HTML) into the PDF that the Help
// command opens, with Qt's own PDF writer, so no binary lives in the sources.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    // QPdfWriter and font handling need a QGuiApplication to exist first.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpdoc SOURCE.html OUTPUT.pdf\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "helpdoc: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    QFont font(QStringLiteral("Noto Sans"));
    // The later families are fallbacks for glyphs the first family lacks.
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Charis SIL")});
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.setHtml(QString::fromUtf8(source.readAll()));

    const QString output = QString::fromLocal8Bit(argv[2]);
    // Writing to a .part file and renaming it keeps a failed run from leaving a half-written PDF
    // at the output path.
    const QString partial = output + QStringLiteral(".part");
    {
        // The writer lives in its own scope, so the PDF is finished and closed before the rename.
        QPdfWriter writer(partial);
        writer.setTitle(QStringLiteral("MirakuPad Help"));
        writer.setCreator(QStringLiteral("MirakuPad"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        document.print(&writer);
    }
    // QFile::rename refuses to replace an existing file, so the old output is removed first.
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "helpdoc: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
