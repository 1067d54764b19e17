// Keyboard layouts on a real X server: the groups configured with setxkbmap.
#include "platform/x11/XkbLayouts.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

using namespace miraku;

class XkbLayoutsTest : public QObject {
    Q_OBJECT

    static bool setLayouts(const QString& layouts) {
        // Only exit status 0 counts as success. Anything else, including a missing command, makes
        // the test skip.
        return QProcess::execute(QStringLiteral("setxkbmap"),
                                 {QStringLiteral("-layout"), layouts}) == 0;
    }

private slots:
    void switchesBetweenGroupsByLayoutName() {
        if (!setLayouts(QStringLiteral("us,vn")))
            QSKIP("setxkbmap is not available");
        XkbLayouts layouts;
        // Right after setxkbmap, the first listed group is the active one.
        QCOMPARE(layouts.activeLayout(), std::u16string(u"us"));
        QCOMPARE(layouts.vietnameseLayout(), std::u16string(u"vn"));
        QVERIFY(layouts.activateLayout(u"vn"));
        // The active group is polled, since the switch is read back from the server.
        QTRY_COMPARE(layouts.activeLayout(), std::u16string(u"vn"));
        // A name that is not among the configured groups is refused.
        QVERIFY(!layouts.activateLayout(u"fr"));
        QVERIFY(layouts.activateLayout(u"us"));
        QTRY_COMPARE(layouts.activeLayout(), std::u16string(u"us"));
        QVERIFY(!layouts.capsLockOn());
    }

    void withoutAVietnameseGroupNothingSwitches() {
        if (!setLayouts(QStringLiteral("jp")))
            QSKIP("setxkbmap is not available");
        XkbLayouts layouts;
        // With no vn group, vietnameseLayout() returns an empty string.
        QCOMPARE(layouts.vietnameseLayout(), std::u16string());
        QCOMPARE(layouts.activeLayout(), std::u16string(u"jp"));
    }
};

QTEST_MAIN(XkbLayoutsTest)
#include "XkbLayoutsTest.moc"
