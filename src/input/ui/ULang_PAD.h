#pragma once
// The Vietnamese keyboard pad: 47 two-caption keys in four staggered rows on a
// light pink panel. A click types the key's text into the field the pad's host
// serves; the hosts differ only in that field and in how the text goes in.
#include <QPointer>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <functional>

#include "input/KeyFace.h"
#include "input/ui/PadInsert.h"

namespace miraku {

class TScriptButton;

/// One layer of the keyboard pad. `Panel1` fills the pad; the keys
/// `KeyBtn0` ... `KeyBtn46` are its children and share KeyBtn0Click.
class TLang_PAD : public QWidget {
    Q_OBJECT

public:
    explicit TLang_PAD(QWidget* parent = nullptr);

    /// Puts the pad's text into the host's field; the base pad has no field.
    virtual void InsertText(const QString& text);
    /// Applies the key table of the pad's layer to the keys; the base pad has no layer.
    virtual void SetupKeys();

    /// Gives every key its index as tag and a 1 x 1 placeholder at (1, 1).
    /// Call once before the first SetupKeys.
    void InitKeys();
    /// Sizes and places the keys for the panel's current size. The pad also
    /// does this by itself whenever it is resized or shown.
    void LayoutKeys();

    /// Room for keys of 30 x 30 pixels; at least 10 x 10.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QWidget* Panel1() const { return m_panel1; }
    /// Key `index` (0..46), or null outside that range.
    TScriptButton* KeyBtn(int index) const;

public slots:
    /// Types the clicked key's caption, trimmed of blanks and control characters.
    void KeyBtn0Click();

protected:
    void ApplyKeyFace(miraku::input::KeyLayer layer);
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_panel1 = nullptr;
    std::array<TScriptButton*, miraku::input::kKeyCount> m_keys{};
};

/// The unshifted layer.
class TLang_Lower : public TLang_PAD {
    Q_OBJECT

public:
    using TLang_PAD::TLang_PAD;
    void SetupKeys() override { ApplyKeyFace(miraku::input::KeyLayer::Lower); }
};

/// The shifted layer.
class TLang_Upper : public TLang_PAD {
    Q_OBJECT

public:
    using TLang_PAD::TLang_PAD;
    void SetupKeys() override { ApplyKeyFace(miraku::input::KeyLayer::Upper); }
};

/// How a host puts text into its field.
enum class TPadInsertion {
    ReplaceSelection, ///< focus the field, the text replaces its selection
    KeepCaret,        ///< focus the field, the text goes in at the selection start
};

/// A pad of one layer serving one host's field. The field is looked up at each
/// click, so a host may change it (the registration dialog types into the
/// field last entered); a field that has been destroyed is skipped.
template <class Layer, TPadInsertion Insertion> class TLang_FieldHost : public Layer {
public:
    using FieldQuery = std::function<QWidget*()>;

    TLang_FieldHost(QWidget* field, QWidget* parent)
        : Layer(parent), m_field([p = QPointer<QWidget>(field)] { return p.data(); }) {}
    TLang_FieldHost(FieldQuery field, QWidget* parent) : Layer(parent), m_field(std::move(field)) {}

    void InsertText(const QString& text) override {
        QWidget* target = m_field ? m_field() : nullptr;
        if constexpr (Insertion == TPadInsertion::ReplaceSelection) {
            miraku::input::ReplaceSelection(target, text);
        } else {
            miraku::input::InsertAtSelectionStart(target, text);
        }
    }

private:
    FieldQuery m_field;
};

/// Main window ("Typing" page and pad panel): types into the input area
/// `Memo1`, replacing its selection.
class TLang_Lower1 : public TLang_FieldHost<TLang_Lower, TPadInsertion::ReplaceSelection> {
public:
    explicit TLang_Lower1(QWidget* memo1, QWidget* parent = nullptr)
        : TLang_FieldHost(memo1, parent) {}
};
class TLang_Upper1 : public TLang_FieldHost<TLang_Upper, TPadInsertion::ReplaceSelection> {
public:
    explicit TLang_Upper1(QWidget* memo1, QWidget* parent = nullptr)
        : TLang_FieldHost(memo1, parent) {}
};

/// Word registration dialog: types into the field the dialog names as last
/// entered (Memo1, Memo2 or Edit3, otherwise Edit1), keeping the caret.
class TLang_Lower2 : public TLang_FieldHost<TLang_Lower, TPadInsertion::KeepCaret> {
public:
    explicit TLang_Lower2(FieldQuery lastEnteredField, QWidget* parent = nullptr)
        : TLang_FieldHost(std::move(lastEnteredField), parent) {}
};
class TLang_Upper2 : public TLang_FieldHost<TLang_Upper, TPadInsertion::KeepCaret> {
public:
    explicit TLang_Upper2(FieldQuery lastEnteredField, QWidget* parent = nullptr)
        : TLang_FieldHost(std::move(lastEnteredField), parent) {}
};

/// Word search dialog: types into the search field `Edit1`, keeping the caret.
class TLang_Lower3 : public TLang_FieldHost<TLang_Lower, TPadInsertion::KeepCaret> {
public:
    explicit TLang_Lower3(QWidget* edit1, QWidget* parent = nullptr)
        : TLang_FieldHost(edit1, parent) {}
};
class TLang_Upper3 : public TLang_FieldHost<TLang_Upper, TPadInsertion::KeepCaret> {
public:
    explicit TLang_Upper3(QWidget* edit1, QWidget* parent = nullptr)
        : TLang_FieldHost(edit1, parent) {}
};

/// Training question sheet: types into the answer memo `Memo3`, keeping the caret.
class TLang_Lower4 : public TLang_FieldHost<TLang_Lower, TPadInsertion::KeepCaret> {
public:
    explicit TLang_Lower4(QWidget* memo3, QWidget* parent = nullptr)
        : TLang_FieldHost(memo3, parent) {}
};
class TLang_Upper4 : public TLang_FieldHost<TLang_Upper, TPadInsertion::KeepCaret> {
public:
    explicit TLang_Upper4(QWidget* memo3, QWidget* parent = nullptr)
        : TLang_FieldHost(memo3, parent) {}
};

/// The small page control holding a host's two layers on the tabs "Lower" and
/// "Upper". While the user types in a watched field, the shown layer follows
/// the Shift key: only with Caps Lock off, number mode off and the host
/// showing this page control's keyboard page.
class TLang_Tabs : public QTabWidget {
    Q_OBJECT

public:
    /// Each pad is a page of its own; takes ownership of both. Starts on "Lower".
    TLang_Tabs(TLang_PAD* lower, TLang_PAD* upper, QWidget* parent = nullptr);
    /// Pads on pages of the host's making (each page holds its pad, for example
    /// with a "space" button under it, placed by the host); takes ownership of
    /// the pages. Starts on "Lower".
    TLang_Tabs(QWidget* lowerPage, TLang_PAD* lower, QWidget* upperPage, TLang_PAD* upper,
               QWidget* parent = nullptr);

    TLang_PAD* Lower() const { return m_lower; }
    TLang_PAD* Upper() const { return m_upper; }
    miraku::input::KeyLayer ShownLayer() const;
    void ShowLayer(miraku::input::KeyLayer layer);

    /// InitKeys and SetupKeys on both pads, then lays out the shown one.
    void InitPads();
    /// Gives the hidden page the shown page's geometry, lets the host place its
    /// pads on both pages (PagesResized), then lays out the keys of both pads,
    /// so either layer shows at once at the size the other has.
    void LayoutPads();
    QWidget* LowerPage() const { return m_lowerPage; }
    QWidget* UpperPage() const { return m_upperPage; }

    /// Makes the shown layer follow Shift in `field` (any number of fields).
    void WatchShift(QWidget* field);
    /// Caps Lock state, asked at each Shift; without a query Caps Lock counts as off.
    void SetCapsLockQuery(std::function<bool()> capsLockOn) {
        m_capsLockOn = std::move(capsLockOn);
    }
    /// Whether the host shows this keyboard page; without a query: this control is visible.
    void SetShowsPadQuery(std::function<bool()> showsPad) { m_showsPad = std::move(showsPad); }
    /// Number mode (F3): while on, Shift leaves the layer alone.
    void SetNumberMode(bool on) { m_numberMode = on; }
    bool NumberMode() const { return m_numberMode; }

signals:
    /// Shift switched the shown layer.
    void LayerSwitched(miraku::input::KeyLayer layer);
    /// Both pages have the shown page's geometry: hosts that place the pads on
    /// pages of their making do it now, for both pages.
    void PagesResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool HostShowsPad() const;

    QWidget* m_lowerPage;
    TLang_PAD* m_lower;
    QWidget* m_upperPage;
    TLang_PAD* m_upper;
    std::function<bool()> m_capsLockOn;
    std::function<bool()> m_showsPad;
    bool m_numberMode = false;
};

} // namespace miraku
