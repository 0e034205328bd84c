// Grid columns widened to their header captions: a cut caption is widened, a column
// already wide enough keeps its width, and the widths hold after the model is reset or
// a caption changes.

#include "headerroom.h"
#include "headerwidths.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// A grid of two columns, the first with the caption, shown as the windows show theirs.
struct CaptionGrid {
    explicit CaptionGrid(const QString &caption) : model(2, 2)
    {
        model.setHorizontalHeaderLabels({caption, QStringLiteral("id")});
        grid.setModel(&model);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.show();
    }
    QHeaderView &header() const { return *grid.horizontalHeader(); }

    QStandardItemModel model;
    QTableView grid;
};

} // namespace

class TestHeaderWidths : public QObject {
    Q_OBJECT
private slots:
    void widened_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");  // given before; 0: the header's default
        QTest::addColumn<bool>("sortindicator");
        QTest::newRow("long caption") << "max_diaph_values" << 0 << false;
        QTest::newRow("long caption with its sort indicator") << "max_diaph_values" << 0 << true;
        QTest::newRow("a narrow column") << "brand" << 20 << false;
        QTest::newRow("short caption keeps the default") << "id" << 0 << false;
        QTest::newRow("wider column kept") << "max_diaph_values" << 300 << false;
    }
    void widened()
    {
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(bool, sortindicator);
        CaptionGrid shown(caption);
        shown.header().setSortIndicatorShown(sortindicator);
        if (width > 0)
            shown.header().resizeSection(0, width);
        const int before = shown.header().sectionSize(0);
        mv::widentoheaders(shown.grid);
        QCOMPARE(cutheaders(shown.grid), QStringList());
        if (before >= headerneeds(shown.header(), 0))
            QCOMPARE(shown.header().sectionSize(0), before);
        QCOMPARE(shown.header().sectionSize(1), shown.header().defaultSectionSize());
    }

    // A reset that brings other columns, as a grid of every field gets from a new
    // statement, puts the header back to its default widths.
    void widenedagainafterareset()
    {
        CaptionGrid shown(QStringLiteral("max_diaph_values"));
        mv::keepwidetoheaders(shown.grid);
        QCOMPARE(cutheaders(shown.grid), QStringList());
        shown.model.clear();
        shown.model.setHorizontalHeaderLabels({QStringLiteral("max_diaph_values"), QStringLiteral("id")});
        QCOMPARE(cutheaders(shown.grid), QStringList());
        shown.model.setHeaderData(1, Qt::Horizontal, QStringLiteral("a caption longer than the default width"));
        QCOMPARE(cutheaders(shown.grid), QStringList());
    }

    // Without keeping them, a reset cuts the caption again: what the test above catches.
    void resetputsthedefaultback()
    {
        CaptionGrid shown(QStringLiteral("max_diaph_values"));
        mv::widentoheaders(shown.grid);
        shown.model.clear();
        shown.model.setHorizontalHeaderLabels({QStringLiteral("max_diaph_values"), QStringLiteral("id")});
        QCOMPARE(cutheaders(shown.grid).size(), 1);
    }
};

QTEST_MAIN(TestHeaderWidths)
#include "tst_headerwidths.moc"
