// The word-book copy tool: its start folders, the chained drive box, folder
// tree and file list of each side, and the copy with its report.
#include "controls/ElidedLabel.h"
#include "platform/fake/FakePlatform.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"
#include "wordbook/ui/UWBCopyFrm.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace miraku;
namespace fs = std::filesystem;
using test::Find;

namespace {

/// The names the file list of a side shows, once its folder has been read.
QStringList ShownFiles(const TWBCopyFrm::Side& side) {
    // Reads only the rows under the list's root index, the folder the list shows, and sorts them
    // so the checks do not rely on the model's row order. Until the model has read the folder the
    // result is empty, hence the QTRY around its callers.
    QStringList names;
    const QModelIndex root = side.files->rootIndex();
    for (int r = 0; r < side.fileModel->rowCount(root); ++r)
        names << side.fileModel->index(r, 0, root).data().toString();
    names.sort();
    return names;
}

} // namespace

// Each slot builds its own folders in a TempDir and a form on a fresh fake platform, whose dialogs
// list records any message the form shows.
class WBCopyFrmTest : public QObject {
    Q_OBJECT

private slots:
    void startsInThePreviousEditionsFolderWhenItExists() {
        test::TempDir dir;
        fs::create_directories(dir / "old" / "bookA");
        fs::create_directories(dir / "books");
        FakePlatform fake;
        {
            // The block ends the first form before the second is built. An existing start folder
            // is kept as the source, and the bool picks Japanese.
            TWBCopyFrm frm(dir / "old" / "bookA", dir / "books", true, fake.platform());
            QCOMPARE(frm.fromFolder(), dir / "old" / "bookA");
            QCOMPARE(frm.toFolder(), dir / "books");
            QCOMPARE(frm.size(), QSize(640, 560));
            QCOMPARE(frm.windowTitle(), QStringLiteral("単語帳コピーツール"));
        }
        // A missing start folder falls back to the destination folder, and false gives the English
        // title and button text.
        TWBCopyFrm frm(dir / "missing", dir / "books", false, fake.platform());
        QCOMPARE(frm.fromFolder(), dir / "books");
        QCOMPARE(frm.windowTitle(), QStringLiteral("Word Book Copy Tool"));
        QCOMPARE(Find<QPushButton>(&frm, "CopyBtn")->text(), QStringLiteral("COPY\n→"));
        // The drive box names the volume holding the folder.
        QVERIFY(!frm.fromSide().drives->currentText().isEmpty());
    }

    void copiesEveryFileAndListsTheDestinationAnew() {
        test::TempDir dir;
        // The first two bytes are a UTF-16LE byte order mark. The copy must keep them byte for
        // byte, overwrite the older lesson.utx and take the .txt file too.
        test::WriteBytes(dir / "from" / "lesson.utx", "\xFF\xFEnew");
        test::WriteBytes(dir / "from" / "notes.txt", "not a book");
        test::WriteBytes(dir / "to" / "lesson.utx", "old");
        FakePlatform fake;
        TWBCopyFrm frm(dir / "none", dir / "to", true, fake.platform());
        frm.setFromFolder(dir / "from");
        QVERIFY(test::ShowAndWait(&frm));
        QTRY_COMPARE(ShownFiles(frm.fromSide()),
                     QStringList({QStringLiteral("lesson.utx"), QStringLiteral("notes.txt")}));
        QTRY_COMPARE(ShownFiles(frm.toSide()), QStringList({QStringLiteral("lesson.utx")}));
        QTest::mouseClick(Find<QPushButton>(&frm, "CopyBtn"), Qt::LeftButton);
        QCOMPARE(test::ReadBytes(dir / "to" / "lesson.utx"), std::string("\xFF\xFEnew"));
        QCOMPARE(test::ReadBytes(dir / "to" / "notes.txt"), std::string("not a book"));
        QTRY_COMPARE(ShownFiles(frm.toSide()),
                     QStringList({QStringLiteral("lesson.utx"), QStringLiteral("notes.txt")}));
        QVERIFY(fake.dialogs.shown.empty());

        // Onto itself: nothing changes and nothing is said.
        frm.setToFolder(dir / "from");
        frm.CopyBtnClick();
        QCOMPARE(test::ReadBytes(dir / "from" / "lesson.utx"), std::string("\xFF\xFEnew"));
        QVERIFY(fake.dialogs.shown.empty());
    }

    void choosingAFolderInTheTreeChangesTheFileListAndPath() {
        test::TempDir dir;
        test::WriteBytes(dir / "a" / "x.utx", "x");
        test::WriteBytes(dir / "a" / "inner" / "y.utx", "y");
        FakePlatform fake;
        TWBCopyFrm frm(dir / "none", dir / "a", true, fake.platform());
        QVERIFY(test::ShowAndWait(&frm));
        const TWBCopyFrm::Side& from = frm.fromSide();
        // The folder model's index for the inner path. Making it current in the tree is what
        // changes the source folder, its file list and the path label.
        const QModelIndex inner =
            from.folderModel->index(QString::fromStdString((dir / "a" / "inner").string()));
        from.folders->setCurrentIndex(inner);
        QCOMPARE(frm.fromFolder(), dir / "a" / "inner");
        QTRY_COMPARE(ShownFiles(from), QStringList({QStringLiteral("y.utx")}));
        QCOMPARE(from.path->text(), QString::fromStdString((dir / "a" / "inner").string()));
    }

    void filesThatCannotBeCopiedAreNamed() {
        test::TempDir dir;
        test::WriteBytes(dir / "from" / "a.utx", "a");
        test::WriteBytes(dir / "from" / "b.utx", "b");
        // A folder of the same name keeps b.utx from being written while a.utx still goes through.
        // The single English message names only the failed file, with its cause in parentheses.
        fs::create_directories(dir / "to" / "b.utx"); // a folder stands in the way
        FakePlatform fake;
        TWBCopyFrm frm(dir / "from", dir / "to", false, fake.platform());
        frm.CopyBtnClick();
        QCOMPARE(test::ReadBytes(dir / "to" / "a.utx"), std::string("a"));
        QCOMPARE(fake.dialogs.shown.size(), size_t(1));
        const std::u16string& text = fake.dialogs.shown[0].text;
        QVERIFY(text.starts_with(u"These files could not be copied:\r\nb.utx ("));
        QVERIFY(text.find(u"a.utx") == std::u16string::npos);
    }

    void screenshotsInBothLanguages() {
        // Skipped unless MIRAKU_SCREENSHOTS is set. For each language the slot waits for the
        // destination list to fill before grabbing the form.
        const QString folder = qEnvironmentVariable("MIRAKU_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("MIRAKU_SCREENSHOTS is not set");
        test::TempDir dir;
        const fs::path deep = dir / "Documents" / "Castorel" / "MirakuPad" / "Class0" / "bookA";
        test::WriteBytes(deep / "Lesson 1.utx", "x");
        test::WriteBytes(dir / "old" / "bookA" / "Bài 2.utx", "y");
        FakePlatform fake;
        for (const bool jp : {true, false}) {
            TWBCopyFrm frm(dir / "old" / "bookA", deep, jp, fake.platform());
            QVERIFY(test::ShowAndWait(&frm));
            QTRY_VERIFY(!ShownFiles(frm.toSide()).isEmpty());
            QVERIFY(
                frm.grab().save(QStringLiteral("%1/wbcopy-%2.png").arg(folder, jp ? "ja" : "en")));
        }
    }
};

QTEST_MAIN(WBCopyFrmTest)
#include "WBCopyFrmTest.moc"
