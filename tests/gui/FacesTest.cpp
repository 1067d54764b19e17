// Fonts asked for by installed faces: the same faces, in the order the toolkit
// would try them, less the names that are not installed.
#include <QFontDatabase>
#include <QTest>

#include "controls/Faces.h"

using namespace miraku;

namespace {

const QString kMissing = QStringLiteral("No Such Face Anywhere");
const QString kMissingToo = QStringLiteral("No Such Face Either");

} // namespace

class FacesTest : public QObject {
    Q_OBJECT

    QString m_first; // two installed faces of the machine
    QString m_second;

private slots:
    void initTestCase() {
        const QStringList installed = QFontDatabase::families();
        QVERIFY(installed.size() >= 2);
        m_first = installed.at(0);
        m_second = installed.at(1);
        QFont::insertSubstitutions(kMissing, {kMissingToo, m_second, m_first});
    }

    void installedFamily() {
        QCOMPARE(InstalledFamily(m_first), m_first);
        QCOMPARE(InstalledFamily(kMissing), m_second);       // its first installed substitute
        QCOMPARE(InstalledFamily(kMissingToo), kMissingToo); // nothing stands for it
    }

    void installedFamiliesKeepTheToolkitsOrder() {
        // The families first, then each one's substitutes; missing ones dropped.
        QCOMPARE(InstalledFamilies({kMissing, m_first}), QStringList({m_first, m_second}));
        QCOMPARE(InstalledFamilies({kMissing}), QStringList({m_second, m_first}));
        QCOMPARE(InstalledFamilies({m_first.toUpper()}), QStringList({m_first})); // as installed
        QCOMPARE(InstalledFamilies({kMissingToo}), QStringList({kMissingToo}));
        QCOMPARE(FaceFont(kMissing).families(), QStringList({m_second, m_first}));
    }
};

QTEST_MAIN(FacesTest)
#include "FacesTest.moc"
