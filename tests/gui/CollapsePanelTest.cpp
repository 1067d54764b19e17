// The option panel's heading: fitted to the column when the panel is shown,
// whenever its title was set.
#include <QFontMetrics>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/CollapsePanel.h"

using namespace miraku;

namespace {

// Twelve full-width letters: too wide at 12 pixels for a 150-pixel column.
const QString kLong = QStringLiteral("トレーニング・オプション");
const QString kShort = QStringLiteral("画面");

QToolButton* Heading(TCollapsePanel& panel) {
    return panel.findChild<QToolButton*>(QStringLiteral("heading"));
}

bool Fits(QToolButton* heading) {
    const int room = heading->width() - heading->iconSize().width() - 16;
    return QFontMetrics(heading->font()).horizontalAdvance(heading->text()) <= room;
}

} // namespace

class CollapsePanelTest : public QObject {
    Q_OBJECT

private slots:
    void headingIsFittedWhenShownAndWhenRetitled();
};

void CollapsePanelTest::headingIsFittedWhenShownAndWhenRetitled() {
    QWidget column;
    column.setFixedWidth(150);
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new TCollapsePanel(&column);
    layout->addWidget(panel);
    QToolButton* heading = Heading(*panel);
    QVERIFY(heading);

    panel->setTitle(kLong); // before the column has its width
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    QVERIFY(Fits(heading));
    QCOMPARE_LT(heading->font().pixelSize(), 12);

    panel->setTitle(kShort);
    QCOMPARE(heading->font().pixelSize(), 12);

    column.hide();
    panel->setTitle(kLong); // a language change while hidden
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    QVERIFY(Fits(heading));
    QCOMPARE_LT(heading->font().pixelSize(), 12);
}

QTEST_MAIN(CollapsePanelTest)
#include "CollapsePanelTest.moc"
