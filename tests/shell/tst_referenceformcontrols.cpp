// The controls of the reference windows: the grid's columns under their titles, whose
// key column (and the camera's owner) nothing types into; the id edits (and the camera's
// owner id) that refuse typing; edits that take no more than their column holds.

#include "referenceformfixture.h"

#include <QLineEdit>
#include <QTableView>
#include <QtTest>

class TestReferenceFormControls : public QObject {
    Q_OBJECT
private slots:
    void gridcolumns_data();
    void gridcolumns();
    void keycellrefusestyping_data();
    void keycellrefusestyping();
    void ideditrefusestyping_data();
    void ideditrefusestyping();
    // Each case row comes from addmoderows(); the test body fetches nothing, so all rows run the
    // same check.
    void editstakeatmosttheircolumn_data() { addmoderows(); }
    void editstakeatmosttheircolumn();
};

void TestReferenceFormControls::gridcolumns_data()
{
    // Each row starts with the mode, so the mode column must be added before the table columns,
    // because the values given with << have to follow the order of the columns.
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("firstrow");
    for (int mode : modes) {
        // The two lists must be the same length as the grid's column count: ten titles and ten
        // values here, and sixteen for cameras. An extra or missing column fails the comparison.
        QTest::addRow("owners %d", mode)
            << mode << "owners"
            << QStringList{"id-owner", "first name", "last name", "post code", "country", "town", "street", "nbr",
                           "telephone", "email"}
            << QStringList{"1", "Ada", "Lovelace", "", "", "", "", "", "1", ""};
        QTest::addRow("testers %d", mode)
            << mode << "testers"
            << QStringList{"idtester", "first name", "last name", "town", "postcode", "country", "telephone", "email"}
            << QStringList{"1", "Tom", "Tester", "", "", "", "", "t@x"};
        QTest::addRow("protocols %d", mode) << mode << "protocols" << QStringList{"idprotocol", "name", "description"}
                                            << QStringList{"1", "standard limite 300", "1-2-4-8-15-30-60-125-300"};
        QTest::addRow("cameras %d", mode)
            << mode << "cameras"
            << QStringList{"id-camera", "brand", "model", "variation", "make", "shutter", "nbr_speeds", "sn_body",
                           "lens_model", "focal", "max_diaph_values", "sn_lens", "id-owner", "other", "Type", "Format"}
            << QStringList{"1", "B", "M1", "", "", "s", "9", "S1", "lm", "50mm", "2", "l1", "1", "", "t", "f"};
    }
}

void TestReferenceFormControls::gridcolumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, firstrow);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    fixture.open(table);
    // Titles are read from the horizontal header and values from row 0. Both are gathered across
    // every model column, so the comparison also checks the column order.
    const QAbstractItemModel *model = fixture.grid()->model();
    QStringList shown, values;
    for (int column = 0; column < model->columnCount(); ++column) {
        shown << model->headerData(column, Qt::Horizontal).toString();
        values << model->index(0, column).data().toString();
    }
    QCOMPARE(shown, titles);
    QCOMPARE(values, firstrow);
}

// Typed into the id cell (or the camera's owner id), or set on the model: the value
// stays, nothing is pending, and the table is as it was.
void TestReferenceFormControls::keycellrefusestyping_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column");
    for (int mode : modes) {
        for (const char *table : {"owners", "testers", "protocols", "cameras"})
            QTest::addRow("%s %d", table, mode) << mode << table << 0;
        // In the cameras titles, column 12 is "id-owner", counting from "id-camera" at 0.
        QTest::addRow("camera's owner %d", mode) << mode << "cameras" << 12;
    }
}

void TestReferenceFormControls::keycellrefusestyping()
{
    QFETCH(QString, table);
    QFETCH(int, column);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    fixture.open(table);
    QTableView *grid = fixture.grid();
    // This is the second row. In each case its cell is expected to show "2": the id of the second
    // record, or the owner id that the second camera carries.
    const QModelIndex key = grid->model()->index(1, column);
    // The model itself must refuse the value before any keyboard path is tried.
    QVERIFY(!grid->model()->setData(key, 7));
    grid->setFocus();
    grid->setCurrentIndex(key);
    // F2 asks the view to open an editor. The keys then go to whatever has focus: the editor if
    // one opened, otherwise the grid.
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The data is read again through the same index after Return, so a value committed by an
    // editor would show here.
    QCOMPARE(key.data().toString(), QString("2"));
    // All four sources are checked, not only the opened table's, so no pending update may appear
    // on any of them.
    for (const mv::DbDataSource *source : {DataModule1->DataSourceowners, DataModule1->DataSourcetesters,
                                            DataModule1->DataSourceprotocoles, DataModule1->DataSourcecameras})
        QVERIFY(!source->query()->haspendingupdates());
    // The count of rows and the last id both stay at their starting values: 10 protocols, or 3 of
    // each other table. A refused key therefore added no row.
    QCOMPARE(fixture.count(table, "1"), table == "protocols" ? 10 : 3);
    QCOMPARE(fixture.lastid(table), table == "protocols" ? 10 : 3);
}

void TestReferenceFormControls::ideditrefusestyping_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("idedit");
    QTest::addColumn<bool>("enabled");
    for (int mode : modes) {
        // The owners and testers id edits are disabled. The protocols and cameras ones, and the
        // camera's owner id, are enabled but still expected to be read-only.
        QTest::addRow("owners %d", mode) << mode << "owners" << "dbeidowner" << false;
        QTest::addRow("testers %d", mode) << mode << "testers" << "dbeidtester" << false;
        QTest::addRow("protocols %d", mode) << mode << "protocols" << "dbeidprotocol" << true;
        QTest::addRow("cameras %d", mode) << mode << "cameras" << "dbeidcamera" << true;
        QTest::addRow("camera's owner %d", mode) << mode << "cameras" << "dbeidowner" << true;
    }
}

void TestReferenceFormControls::ideditrefusestyping()
{
    QFETCH(QString, table);
    QFETCH(QString, idedit);
    QFETCH(bool, enabled);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open(table);
    // Edit is pressed first, so the other edits take typing while these id edits must not.
    fixture.press(mv::NavigatorButton::Edit);
    QLineEdit *edit = fixture.edit(qPrintable(idedit));
    QCOMPARE(edit->isEnabled(), enabled);
    QVERIFY(edit->isReadOnly());
    QTest::keyClicks(edit, "9");
    // The text stays the first record's id, and the window's current id does not move.
    QCOMPARE(edit->text(), QString("1"));
    QCOMPARE(window.currentid(), 1);
}

// The longest texts the schema's columns take; typing beyond is refused.
void TestReferenceFormControls::editstakeatmosttheircolumn()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    fixture.open("owners");
    fixture.press(mv::NavigatorButton::Insert);
    const std::pair<const char *, int> limits[] = {
        {"dbefirstname", 40}, {"dbepostcode", 10}, {"dbetown", 50}, {"dbestreet", 80}, {"dbenumber", 10}, {"dbeemail", 50}};
    for (const auto &[name, length] : limits) {
        // Five characters more than the limit are typed each time. For example, 45 'z' go into the
        // first name and exactly 40 must remain, neither more nor fewer.
        fixture.type(name, QString(length + 5, QChar('z')));
        QCOMPARE(fixture.edit(name)->text().size(), length);
    }
}

QTEST_MAIN(TestReferenceFormControls)
#include "tst_referenceformcontrols.moc"
