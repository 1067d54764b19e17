#pragma once
// The IPA symbol pad: a bar of 10 candidate buttons over 48 trigger keys in
// keyboard order. A trigger typed into the host's target field, or a key
// clicked, fills the bar with the symbols the candidate file offers; a digit,
// Space and Enter, or a click, puts one into the field.
//
// Hosts differ only in their target field and information memo. A host is a
// subclass that overrides the three virtual operations and nothing else, for
// example a dialog with a search field and a memo:
//
//     class TIPA_PAD9 : public TIPA_PAD {
//     public:
//         TIPA_PAD9(const input::IIpaPadSource& source, QLineEdit* edit1,
//                   QPlainTextEdit* memo1, QWidget* parent = nullptr)
//             : TIPA_PAD(source, parent), m_field(edit1), m_memo(memo1) { WatchField(edit1); }
//         void InsertText(const QString& text) override { InsertIntoField(m_field, text); }
//         void RefocusTarget() override { RefocusField(m_field); }
//         void ShowSymbolInfo(const QString& text) override { WriteSymbolInfo(m_memo, text); }
//     private:
//         QPointer<QLineEdit> m_field;
//         QPointer<QPlainTextEdit> m_memo;
//     };
//
// A host that filters the field's keys itself (say, Enter starts a search)
// calls KeyTyped from its own filter instead of WatchField; KeyTyped returns
// whether the pad swallowed the key.
#include "input/IpaPad.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace miraku {

class TScriptButton;

class TIPA_PAD : public QWidget {
    Q_OBJECT

public:
    explicit TIPA_PAD(const input::IIpaPadSource& source, QWidget* parent = nullptr);
    ~TIPA_PAD() override;

    // The host's operations, in slot order; the base pad has no host and does nothing.
    /// Put `text` into the target field at its caret.
    virtual void InsertText(const QString& text);
    /// Give the target field the focus, its caret where it was.
    virtual void RefocusTarget();
    /// Show the information of `text`'s first character in the host's memo
    /// (WriteSymbolInfo does it); an empty text empties the memo.
    virtual void ShowSymbolInfo(const QString& text);

    /// Selection off, keys and candidate buttons in their start state, the
    /// IPA font, then LoadCandidates. Hosts call it whenever they are shown.
    void InitPad();
    /// Reads the chosen candidate file into the keys and empties the bar. A
    /// missing file leaves every key disabled. Returns the conversion error
    /// that ended the reading ("" when none); the keys then hold what was read
    /// before the bad line.
    QString LoadCandidates();
    /// Whether the candidates were last loaded from the full set.
    bool LoadedFullSet() const { return m_loadedFullSet; }
    /// Sizes and places bar and keys for the pad's size; drops the highlights.
    /// The pad also does this by itself whenever it is resized or shown.
    void LayoutPad();
    /// Empties the candidate bar.
    void ClearCandidates();
    /// The candidate buttons take the IPA font of the source.
    void ApplyIpaFont();

    /// Passes every character typed into `field` through the pad's keystroke
    /// decision before the field sees it.
    void WatchField(QWidget* field);
    /// The keystroke decision for a key pressed in the target field; true when
    /// the pad swallowed it (the field must not insert it).
    bool KeyTyped(const QKeyEvent* event);

    /// The selection state every IPA pad shares.
    static input::IpaSelection& SharedSelection();
    const input::IpaPadModel& Model() const { return m_model; }
    const input::IIpaPadSource& Source() const { return m_source; }

    QWidget* Panel1() const { return m_panel1; }
    QWidget* Panel2() const { return m_panel2; }
    TScriptButton* SpBtn(int index) const;
    TScriptButton* CandBtn(int index) const;

public slots:
    void SpBtn0Click();
    void CandBtn0Click();

protected:
    /// Caret-keeping insertion into a host's field (QLineEdit or a memo).
    static void InsertIntoField(QWidget* field, const QString& text);
    /// Focuses a host's field without moving its caret.
    static void RefocusField(QWidget* field);
    /// Replaces `memo`'s text with the six information lines of `text`'s
    /// first character (empty for an empty text) and puts the caret at the start.
    void WriteSymbolInfo(QPlainTextEdit* memo, const QString& text) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class View;
    void refreshKeys();
    void refreshCandidates();

    const input::IIpaPadSource& m_source;
    std::unique_ptr<View> m_view;
    input::IpaPadModel m_model;
    bool m_loadedFullSet = false;
    QWidget* m_panel1 = nullptr;
    QWidget* m_panel2 = nullptr;
    std::array<TScriptButton*, input::kTriggerCount> m_keys{};
    std::array<TScriptButton*, input::kCandidateCount> m_candidates{};
};

/// A host whose target is a one-line field and whose information goes to a
/// memo beside the pad; the field's keys go through the pad.
class TIPA_FieldHost : public TIPA_PAD {
    Q_OBJECT
public:
    TIPA_FieldHost(const input::IIpaPadSource& source, QLineEdit* field, QPlainTextEdit* memo,
                   QWidget* parent = nullptr);
    void InsertText(const QString& text) override;
    void RefocusTarget() override;
    void ShowSymbolInfo(const QString& text) override;

private:
    QPointer<QLineEdit> m_field;
    QPointer<QPlainTextEdit> m_memo;
};

/// Main window: types into the one-line area `Edit2`, explains in the pad
/// panel's memo `Memo2`.
class TIPA_PAD1 : public TIPA_FieldHost {
    Q_OBJECT
public:
    using TIPA_FieldHost::TIPA_FieldHost;
};

/// Word registration dialog: types into its IPA field, explains in the memo
/// beside the dialog's IPA pad (`Memo3`).
class TIPA_PAD2 : public TIPA_FieldHost {
    Q_OBJECT
public:
    using TIPA_FieldHost::TIPA_FieldHost;
};

/// Word search dialog: types into the search field `Edit1`, explains in the
/// memo beside the dialog's IPA pad (`Memo1`). The dialog filters the field's
/// keys itself (only while it searches by phonetic symbols, and Enter outside
/// a choice searches), so this host does not watch the field: the dialog
/// passes keys to KeyTyped.
class TIPA_PAD3 : public TIPA_PAD {
    Q_OBJECT
public:
    TIPA_PAD3(const input::IIpaPadSource& source, QLineEdit* edit1, QPlainTextEdit* memo1,
              QWidget* parent = nullptr);
    void InsertText(const QString& text) override;
    void RefocusTarget() override;
    void ShowSymbolInfo(const QString& text) override;

private:
    QPointer<QLineEdit> m_field;
    QPointer<QPlainTextEdit> m_memo;
};

} // namespace miraku
