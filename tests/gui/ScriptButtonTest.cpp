// The two-caption key button, rendered offscreen and checked pixel by pixel.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "controls/ScriptButton.h"

using namespace miraku;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kAqua(0, 255, 255);

QImage Render(TScriptButton& button) {
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Bounding box of the pixels that are mostly red (the main caption's ink).
QRect RedInk(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 128 && c.green() < 128 && c.blue() < 128) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

void UseFixedFont(QWidget& w) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(9);
    w.setFont(f);
}

} // namespace

class ScriptButtonTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsOfTheProperties();
    void pressedFaceIsSeleColorAndCaptionMovesTwoPixels();
    void fittedFontSizeFollowsTheHeight();
    void emptyCaptionsDrawOnlyFrameAndFill();
    void disabledCaptionIgnoresForeColorAndBold();
    void drawHookGetsTheFaceAndState();
    void doubleClickIsTwoClicks();
};

void ScriptButtonTest::defaultsOfTheProperties() {
    TScriptButton b;
    QCOMPARE(b.ForeColor2(), kRed);
    QCOMPARE(b.SeleColor(), kAqua);
    QCOMPARE(b.MainFRate(), 0.8);
    QCOMPARE(b.SubFRate(), 0.25);
    QVERIFY(b.SubCap().isEmpty());
    QVERIFY(!b.Bolded());
    QCOMPARE(b.BackColor(), b.palette().color(QPalette::Button));
    QCOMPARE(b.ForeColor1(), b.palette().color(QPalette::ButtonText));
}

void ScriptButtonTest::pressedFaceIsSeleColorAndCaptionMovesTwoPixels() {
    TScriptButton b(QStringLiteral("W"));
    UseFixedFont(b);
    b.resize(60, 40);
    b.SetForeColor1(kRed);
    b.SetBackColor(kWhite);

    const QImage up = Render(b);
    b.setDown(true);
    const QImage down = Render(b);
    // Away from the caption, the face is BackColor when up and SeleColor when pressed.
    QCOMPARE(up.pixelColor(4, 35), kWhite);
    QCOMPARE(down.pixelColor(4, 35), kAqua);
    QCOMPARE(down.pixelColor(1, 1), kAqua);

    // On the same face colour the caption's ink is the same, 2 pixels further
    // right and down.
    b.SetBackColor(kAqua);
    b.setDown(false);
    const QRect inkUp = RedInk(Render(b));
    b.setDown(true);
    const QRect inkDown = RedInk(Render(b));
    QVERIFY(!inkUp.isEmpty());
    QCOMPARE(inkDown, inkUp.translated(2, 2));
    // The caption sits right of the centre, clear of the sub caption.
    QVERIFY(inkUp.center().x() > 30);
}

void ScriptButtonTest::fittedFontSizeFollowsTheHeight() {
    TScriptButton b(QStringLiteral("M"));
    UseFixedFont(b);
    const auto heightAt = [&](int size) {
        QFont f = b.font();
        f.setPointSize(size);
        return QFontMetrics(f, &b).height();
    };

    b.resize(40, 20); // MainFRate 0.8: "M" at most 16 pixels high
    const int size = b.MainFontSize();
    QVERIFY2(size >= 8 && size <= 30, qPrintable(QString::number(size)));
    QVERIFY(heightAt(size) <= 16);
    QVERIFY(heightAt(size + 1) > 16);
    QCOMPARE(b.FitFontSize(0.8, 20, QStringLiteral("M")), size);

    b.resize(40, 5); // a very flat button
    QCOMPARE(b.MainFontSize(), 7);
    QCOMPARE(b.SubFontSize(), 7);

    b.resize(40, 400); // never beyond 30
    QCOMPARE(b.MainFontSize(), 30);

    // A taller button gets a larger caption, and a larger rate a larger size.
    b.resize(40, 40);
    const int at40 = b.MainFontSize();
    QVERIFY(at40 > size);
    b.SetMainFRate(1.0);
    QVERIFY(b.MainFontSize() > at40);
}

void ScriptButtonTest::emptyCaptionsDrawOnlyFrameAndFill() {
    TScriptButton b;
    b.resize(30, 24);
    b.SetBackColor(kWhite);
    const QImage image = Render(b);
    for (int y = 2; y < 22; ++y) {
        for (int x = 2; x < 28; ++x) {
            QCOMPARE(image.pixelColor(x, y), kWhite);
        }
    }
}

void ScriptButtonTest::disabledCaptionIgnoresForeColorAndBold() {
    TScriptButton b(QStringLiteral("M"));
    UseFixedFont(b);
    b.resize(50, 40);
    b.SetBackColor(kWhite);
    b.SetForeColor1(kRed);
    b.SetBolded(true);
    QVERIFY(!RedInk(Render(b)).isEmpty());
    b.setEnabled(false);
    const QImage image = Render(b);
    QVERIFY(RedInk(image).isEmpty());
    // ... but the caption is still drawn, embossed in the palette's colours.
    int ink = 0;
    for (int y = 2; y < 38; ++y) {
        for (int x = 2; x < 48; ++x) {
            ink += image.pixelColor(x, y) != kWhite ? 1 : 0;
        }
    }
    QVERIFY(ink > 10);
}

void ScriptButtonTest::drawHookGetsTheFaceAndState() {
    TScriptButton b(QStringLiteral("a"));
    b.resize(40, 30);
    QRect seenRect;
    int seenState = -1;
    TScriptButton* seenControl = nullptr;
    b.SetOnDrawButton([&](TScriptButton* control, QPainter& painter, const QRect& rect, int state) {
        seenControl = control;
        seenRect = rect;
        seenState = state;
        painter.fillRect(QRect(0, 0, 1, 1), Qt::green); // the hook may draw over the face
    });
    b.setDown(true);
    const QImage image = Render(b);
    QCOMPARE(seenControl, &b);
    QCOMPARE(seenRect, QRect(3, 3, 38, 28));
    QCOMPARE(seenState & odsSelected, int(odsSelected));
    QCOMPARE(seenState & odsDisabled, 0);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::green));
}

void ScriptButtonTest::doubleClickIsTwoClicks() {
    TScriptButton b(QStringLiteral("a"));
    b.resize(40, 30);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QSignalSpy clicks(&b, &QAbstractButton::clicked);
    QTest::mouseDClick(b.windowHandle(), Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(clicks.count(), 2);
}

QTEST_MAIN(ScriptButtonTest)
#include "ScriptButtonTest.moc"
