#pragma once
// The two-caption key button of the on-screen pads: a large main caption whose
// font follows the button height, a small sub caption in the top-left corner,
// and its own colours for the normal and the pressed face.
#include <QColor>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>

class QPainter;

namespace miraku {

/// State bits handed to OnDrawButton, as the owner-draw item state.
enum TOwnerDrawState : int {
    odsSelected = 0x0001, ///< pressed
    odsDisabled = 0x0004,
    odsFocus = 0x0010,
};

class TScriptButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(QColor ForeColor1 READ ForeColor1 WRITE SetForeColor1)
    Q_PROPERTY(QColor ForeColor2 READ ForeColor2 WRITE SetForeColor2)
    Q_PROPERTY(QColor SeleColor READ SeleColor WRITE SetSeleColor)
    Q_PROPERTY(double MainFRate READ MainFRate WRITE SetMainFRate)
    Q_PROPERTY(double SubFRate READ SubFRate WRITE SetSubFRate)
    Q_PROPERTY(QString SubCap READ SubCap WRITE SetSubCap)
    Q_PROPERTY(bool Bolded READ Bolded WRITE SetBolded)

public:
    /// Called after each paint with the control, the painter still open on it,
    /// the inner (face) rectangle and the TOwnerDrawState bits.
    using TDrawButtonEvent = std::function<void(TScriptButton* control, QPainter& painter,
                                                const QRect& rect, int state)>;

    explicit TScriptButton(QWidget* parent = nullptr);
    explicit TScriptButton(const QString& caption, QWidget* parent = nullptr);

    QColor BackColor() const { return m_backColor; }
    QColor ForeColor1() const { return m_foreColor1; }
    QColor ForeColor2() const { return m_foreColor2; }
    QColor SeleColor() const { return m_seleColor; }
    double MainFRate() const { return m_mainFRate; }
    double SubFRate() const { return m_subFRate; }
    QString SubCap() const { return m_subCap; }
    bool Bolded() const { return m_bolded; }

    /// Colour and rate setters repaint when the value changes.
    void SetBackColor(const QColor& color);
    void SetForeColor1(const QColor& color);
    void SetForeColor2(const QColor& color);
    void SetSeleColor(const QColor& color);
    void SetMainFRate(double rate);
    void SetSubFRate(double rate);
    /// SubCap and Bolded are stored without repainting; they show at the next paint.
    void SetSubCap(const QString& text);
    void SetBolded(bool bolded);

    void SetOnDrawButton(TDrawButtonEvent handler) { m_onDrawButton = std::move(handler); }

    /// Font size (points) whose `sample` text is at most trunc(height * rate)
    /// pixels high in the button's font: 8..30, or 7 when even 8 is too high.
    int FitFontSize(double rate, int height, const QString& sample) const;
    /// The main caption's size for the current height (MainFRate, "M").
    int MainFontSize() const;
    /// The sub caption's size for the current height (SubFRate, "8").
    int SubFontSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Paint(QPainter& painter, const QRect& item, int state);
    bool DrawnAsDefault() const;
    QFont SizedFont(int pointSize, bool bold) const;
    void SetColor(QColor& member, const QColor& value);

    QColor m_backColor;
    QColor m_foreColor1;
    QColor m_foreColor2;
    QColor m_seleColor;
    double m_mainFRate = 0.8;
    double m_subFRate = 0.25;
    QString m_subCap;
    bool m_bolded = false;
    TDrawButtonEvent m_onDrawButton;

    // The last fitted sizes (main and sub caption), so that a paint measures
    // fonts only when the height, rate, font or screen resolution changed.
    struct FitMemo {
        double rate = -1.0;
        int height = -1;
        QString sample;
        QFont font;
        int dpi = 0;
        int size = 0;
    };
    mutable std::array<FitMemo, 2> m_fitMemo;
    mutable std::size_t m_fitNext = 0;
};

} // namespace miraku
