#pragma once
// An option panel of the main window's right column: a heading that opens and
// collapses the controls below it.
#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace miraku {

class TCollapsePanel : public QWidget {
    Q_OBJECT
public:
    explicit TCollapsePanel(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    /// The area that holds the panel's controls.
    QWidget* body() const { return m_body; }
    QVBoxLayout* bodyLayout() const { return m_bodyLayout; }

    bool isCollapsed() const;
    void setCollapsed(bool collapsed);
    /// Height of the panel when only its heading shows.
    int collapsedHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

signals:
    void collapsedChanged(bool collapsed);

private:
    void fitHeading();

    QToolButton* m_heading;
    QWidget* m_body;
    QVBoxLayout* m_bodyLayout;
};

} // namespace miraku
