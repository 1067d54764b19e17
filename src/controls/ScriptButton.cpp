/*
 * Draws a push button's face itself. PlanScriptFace lays out the outer frame, the raised or sunken
 * frame, the face and the focus frame from the rectangle and state, and this code paints them. It
 * then draws the sub caption at the face's top-left and the main caption at MainCaptionOrigin, or
 * embossed at DisabledCaptionOrigin when disabled. Font sizes are fitted to the height by
 * FitFontSize and kept in a two-entry memo. A handler set by SetOnDrawButton paints last, over
 * everything else.
 */
#include "controls/ScriptButton.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "lib/ScriptFace.h"

namespace miraku {

namespace {

QRect ToQRect(const miraku::FaceRect& r) {
    return {r.left, r.top, r.Width(), r.Height()};
}

miraku::FaceRect ToFaceRect(const QRect& r) {
    // Right and bottom are one past the last pixel: a 40×50 rect at (0,0) becomes (0, 0, 40, 50).
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A 1-pixel outline along the inside of `r` (exclusive right and bottom).
void DrawOutline(QPainter& painter, const QRect& r, const QColor& color) {
    if (r.width() <= 0 || r.height() <= 0) {
        return;
    }
    painter.setPen(QPen(color, 0));
    painter.setBrush(Qt::NoBrush);
    // A zero-width pen draws a rect one pixel wider and taller than given, so shrinking it by one
    // keeps the outline inside r.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

// The raised push-button frame: light top-left and dark bottom-right edges,
// two pixels deep, drawn from the button's palette.
void DrawRaisedFrame(QPainter& painter, const QRect& r, const QPalette& palette) {
    // Row 0 holds the outer ring (Light, Shadow) and row 1 the inner ring (Midlight, Dark); column
    // 0 colours the top and left edges, column 1 the bottom and right.
    const QColor edges[2][2] = {
        {palette.color(QPalette::Light), palette.color(QPalette::Shadow)},
        {palette.color(QPalette::Midlight), palette.color(QPalette::Dark)},
    };
    for (int depth = 0; depth < miraku::kRaisedFrameWidth; ++depth) {
        const QRect e = r.adjusted(depth, depth, -depth, -depth);
        // A rect too small for the inner ring ends the frame after the outer one.
        if (e.width() <= 0 || e.height() <= 0) {
            return;
        }
        // Top and left are drawn first, then bottom and right, so the dark edge wins at the
        // top-right and bottom-left corners.
        painter.fillRect(QRect(e.left(), e.top(), e.width(), 1), edges[depth][0]);
        painter.fillRect(QRect(e.left(), e.top(), 1, e.height()), edges[depth][0]);
        painter.fillRect(QRect(e.left(), e.bottom(), e.width(), 1), edges[depth][1]);
        painter.fillRect(QRect(e.right(), e.top(), 1, e.height()), edges[depth][1]);
    }
}

// A caption that starts with a combining mark (a tone key) is shown on a
// dotted circle, the usual stand-in base, so the mark is seen at its place
// and size; the caption itself stays the bare mark.
QString DisplayCaption(const QString& caption) {
    if (!caption.isEmpty() && caption.front().category() == QChar::Mark_NonSpacing) {
        return QChar(0x25CC) + caption;
    }
    return caption;
}

} // namespace

TScriptButton::TScriptButton(QWidget* parent) : TScriptButton(QString(), parent) {}

TScriptButton::TScriptButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), m_backColor(palette().color(QPalette::Button)),
      m_foreColor1(palette().color(QPalette::ButtonText)), m_foreColor2(255, 0, 0),
      m_seleColor(0, 255, 255) {}

void TScriptButton::SetColor(QColor& member, const QColor& value) {
    if (member != value) {
        member = value;
        update();
    }
}

void TScriptButton::SetBackColor(const QColor& color) {
    SetColor(m_backColor, color);
}
void TScriptButton::SetForeColor1(const QColor& color) {
    SetColor(m_foreColor1, color);
}
void TScriptButton::SetForeColor2(const QColor& color) {
    SetColor(m_foreColor2, color);
}
void TScriptButton::SetSeleColor(const QColor& color) {
    SetColor(m_seleColor, color);
}

void TScriptButton::SetMainFRate(double rate) {
    if (m_mainFRate != rate) {
        m_mainFRate = rate;
        update();
    }
}

void TScriptButton::SetSubFRate(double rate) {
    if (m_subFRate != rate) {
        m_subFRate = rate;
        update();
    }
}

void TScriptButton::SetSubCap(const QString& text) {
    m_subCap = text;
}
void TScriptButton::SetBolded(bool bolded) {
    m_bolded = bolded;
}

QFont TScriptButton::SizedFont(int pointSize, bool bold) const {
    QFont f = font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

int TScriptButton::FitFontSize(double rate, int height, const QString& sample) const {
    // An entry matches only when every input to the measured height is the same: rate, height,
    // sample, font and vertical DPI.
    for (const FitMemo& memo : m_fitMemo) {
        if (memo.rate == rate && memo.height == height && memo.sample == sample &&
            memo.font == font() && memo.dpi == logicalDpiY()) {
            return memo.size;
        }
    }
    // The callback gives the pixel height of `sample` in the unbolded font at a given point size;
    // miraku::FitFontSize chooses the size from those heights.
    const int size = miraku::FitFontSize(rate, height, [&](int pointSize) {
        return QFontMetrics(SizedFont(pointSize, false), this)
            .size(Qt::TextSingleLine, sample)
            .height();
    });
    // Entries are overwritten in turn, m_fitNext going 0, 1, 0, so two fits that alternate, such
    // as the main and sub captions, can both stay cached.
    m_fitMemo[m_fitNext] = {rate, height, sample, font(), logicalDpiY(), size};
    m_fitNext = (m_fitNext + 1) % m_fitMemo.size();
    return size;
}

int TScriptButton::MainFontSize() const {
    return FitFontSize(m_mainFRate, height(), QStringLiteral("M"));
}
int TScriptButton::SubFontSize() const {
    return FitFontSize(m_subFRate, height(), QStringLiteral("8"));
}

bool TScriptButton::DrawnAsDefault() const {
    // The focused button takes the default look; the default button keeps it
    // only while the focus is not on another push button.
    if (hasFocus()) {
        return true;
    }
    if (!isDefault()) {
        return false;
    }
    // The default button loses the look only while another QPushButton has the focus; focus on
    // some other widget, or on none (null), keeps it.
    return qobject_cast<QPushButton*>(QApplication::focusWidget()) == nullptr;
}

void TScriptButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // These are the same TOwnerDrawState bits that the draw handler receives.
    int state = 0;
    if (isDown()) {
        state |= odsSelected;
    }
    if (!isEnabled()) {
        state |= odsDisabled;
    }
    if (hasFocus()) {
        state |= odsFocus;
    }
    Paint(painter, rect(), state);
}

void TScriptButton::Paint(QPainter& painter, const QRect& item, int state) {
    const bool pressed = (state & odsSelected) != 0;
    const bool disabled = (state & odsDisabled) != 0;
    const bool focused = (state & odsFocus) != 0;
    // Both sizes are fitted to the item's height: with the default rates of 0.8 and 0.25, a
    // 50-pixel key fits "M" into 40 pixels and "8" into 12.
    const int mainSize = FitFontSize(m_mainFRate, item.height(), QStringLiteral("M"));
    const int subSize = FitFontSize(m_subFRate, item.height(), QStringLiteral("8"));
    const QPalette& pal = palette();
    const QColor frameColor = pal.color(QPalette::WindowText);

    const miraku::ScriptFacePlan plan =
        miraku::PlanScriptFace(ToFaceRect(item), DrawnAsDefault(), focused, pressed);
    if (plan.outerFrame) {
        DrawOutline(painter, ToQRect(plan.outerFrameRect), frameColor);
    }
    // A pressed key is flat: its frame area takes the selection colour and a Dark outline instead
    // of the raised edges.
    if (pressed) {
        painter.fillRect(ToQRect(plan.frameRect), m_seleColor);
        DrawOutline(painter, ToQRect(plan.frameRect), pal.color(QPalette::Dark));
    } else {
        DrawRaisedFrame(painter, ToQRect(plan.frameRect), pal);
    }
    const QRect face = ToQRect(plan.face);
    painter.fillRect(face, pressed ? m_seleColor : m_backColor);

    // Single line and not clipped: each caption is placed at its own origin and may run past the
    // rectangle given to drawText.
    const int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
    if (!m_subCap.isEmpty()) {
        painter.setFont(SizedFont(subSize, false));
        painter.setPen(m_foreColor2);
        painter.drawText(face, textFlags, m_subCap);
    }
    const QString caption = DisplayCaption(text());
    if (!caption.isEmpty()) {
        // A disabled caption is embossed in the system colours: neither bold nor ForeColor1.
        const QFont mainFont = SizedFont(mainSize, m_bolded && !disabled);
        const QFontMetrics fm(mainFont, this);
        const int tw = fm.horizontalAdvance(caption);
        const int th = fm.height();
        painter.setFont(mainFont);
        if (disabled) {
            // Embossed: a Light copy one pixel down and to the right, then a Dark copy over it at
            // the origin.
            const miraku::FacePoint at = miraku::DisabledCaptionOrigin(plan.face, tw, th);
            painter.setPen(pal.color(QPalette::Light));
            painter.drawText(QRect(at.x + 1, at.y + 1, tw, th), textFlags, caption);
            painter.setPen(pal.color(QPalette::Dark));
            painter.drawText(QRect(at.x, at.y, tw, th), textFlags, caption);
        } else {
            const miraku::FacePoint at = miraku::MainCaptionOrigin(plan.face, tw, th);
            painter.setPen(m_foreColor1);
            painter.drawText(QRect(at.x, at.y, tw, th), textFlags, caption);
        }
    }

    if (plan.focusFrame) {
        painter.setPen(QPen(frameColor, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ToQRect(plan.focusFrameRect).adjusted(0, 0, -1, -1));
    }
    if (m_onDrawButton) {
        m_onDrawButton(this, painter, face, state);
    }
}

void TScriptButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // The memo needs no clearing on a font change, because its key includes the font, so the
    // repaint measures again.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
        update();
    }
}

void TScriptButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Two fast clicks on a key are two key presses, never a double click.
    mousePressEvent(event);
}

} // namespace miraku
