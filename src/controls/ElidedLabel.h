#pragma once
// A status-bar label that never cuts its text mid-word: what does not fit is
// replaced by "…", either at the end or in the middle, keeping the last part
// of a path and what follows it (a folder's name and its word total).
#include <QLabel>

namespace miraku {

class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    enum class Elide {
        End,          ///< "A long tit…"
        KeepLastPart, ///< "/home/us…/bookA…[12]": the text from its last "/" stays whole
    };
    explicit TElidedLabel(Elide elide, QWidget* parent = nullptr);

    /// The text as painted at the current width (text() stays the whole text).
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// The whole text as the tooltip while it is cut.
    bool event(QEvent* event) override;

private:
    Elide m_elide;
};

} // namespace miraku
