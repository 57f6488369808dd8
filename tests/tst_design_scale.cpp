#include "window_fixture.h"

#include <QApplication>
#include <QFontMetrics>

// At 120 pixels per inch (a device pixel ratio of 1.25) the window's controls stand where the
// form was designed, in device pixels.
class TestDesignScale : public QObject {
    Q_OBJECT
  private slots:
    void geometryInDevicePixels_data();
    void geometryInDevicePixels();
    void fontsInDevicePixels();
    void windowsWhereDesigned();
};

void TestDesignScale::geometryInDevicePixels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<bool>("sizeToo");
    QTest::addRow("btAction") << "btAction" << QRect(745, 289, 94, 31) << true;
    QTest::addRow("btCancel") << "btCancel" << QRect(632, 289, 94, 31) << true;
    QTest::addRow("edEval") << "edEval" << QRect(10, 235, 239, 33) << true;
    QTest::addRow("sgEval") << "sgEval" << QRect(680, 144, 159, 124) << true;
    QTest::addRow("StaticText1") << "StaticText1" << QRect(187, 10, 470, 30) << true;
    // Moved up at start to the radio buttons' row.
    QTest::addRow("edName") << "edName" << QRect(10, 150, 140, 33) << true;
    QTest::addRow("cobNames") << "cobNames" << QRect(10, 150, 140, 33) << true;
    QTest::addRow("cbAnswer3") << "cbAnswer3" << QRect(428, 150, 0, 0) << false;
    QTest::addRow("cbAnswer5") << "cbAnswer5" << QRect(219, 190, 0, 0) << false;
    QTest::addRow("rbAnswer2") << "rbAnswer2" << QRect(150, 150, 0, 0) << false;
    QTest::addRow("Label1") << "Label1" << QRect(680, 112, 0, 0) << false;
}

void TestDesignScale::geometryInDevicePixels() {
    QFETCH(QString, control);
    QFETCH(QRect, design);
    QFETCH(bool, sizeToo);
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    f.window->show();
    const qreal ratio = f.window->devicePixelRatioF();
    QCOMPARE(ratio, 1.25);
    auto* widget = f.window->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QRect g = widget->geometry();
    const auto near = [](double device, int expected) {
        return std::abs(device - expected) <= 1.0;
    };
    QVERIFY2(near(g.x() * ratio, design.x()), qPrintable(QString::number(g.x() * ratio)));
    QVERIFY2(near(g.y() * ratio, design.y()), qPrintable(QString::number(g.y() * ratio)));
    if (sizeToo) {
        QVERIFY2(near(g.width() * ratio, design.width()),
                 qPrintable(QString::number(g.width() * ratio)));
        QVERIFY2(near(g.height() * ratio, design.height()),
                 qPrintable(QString::number(g.height() * ratio)));
    }
    const QWidget* central = f.window->centralWidget();
    QVERIFY(near(central->width() * ratio, 845));
    QVERIFY(near(central->height() * ratio, 327));
}

void TestDesignScale::fontsInDevicePixels() {
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    const qreal ratio = f.window->devicePixelRatioF();
    const auto pixels = [&](QWidget* w) {
        return w->font().pointSizeF() * w->logicalDpiY() / 72.0 * ratio;
    };
    QCOMPARE(qRound(pixels(f.ui().laQuestion)), 18);
    QCOMPARE(qRound(pixels(f.ui().StaticText1)), 20);
    QCOMPARE(qRound(pixels(f.ui().laTitle)), 17);
    QCOMPARE(qRound(pixels(f.ui().cbAnswer1)), 15);
    QVERIFY(f.ui().StaticText1->font().bold());
    QVERIFY(f.ui().laTitle->font().underline());
    // Figures padded with blanks line up only in a monospaced face.
    const QFontMetrics grid(f.ui().sgEval->font());
    QCOMPARE(grid.horizontalAdvance(QLatin1Char('i')), grid.horizontalAdvance(QLatin1Char('W')));
    QCOMPARE(grid.horizontalAdvance(QLatin1Char(' ')), grid.horizontalAdvance(QLatin1Char('0')));
    f.Trigger("mHelpHelp");
    QCOMPARE(qRound(pixels(HelpControls(*f.Help()).Label1)), 18);
    // A narrow monospaced face (set up with the program) holds the longest caption at the
    // design's size, in the design's column.
    QCOMPARE(qRound(pixels(f.ui().sgEval)), 17);
    QVERIFY2(grid.horizontalAdvance(QStringLiteral("Questions")) <=
                 f.ui().sgEval->columnWidth(0) - 10,
             qPrintable(f.ui().sgEval->font().family()));
}

// Both windows are placed where the forms were designed, to the pixel that logical pixels allow.
void TestDesignScale::windowsWhereDesigned() {
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    const qreal ratio = f.window->devicePixelRatioF();
    const auto near = [&](const QPoint& logical, const QPoint& design) {
        return qAbs(logical.x() * ratio - design.x()) <= 1 &&
               qAbs(logical.y() * ratio - design.y()) <= 1;
    };
    QVERIFY(near(f.window->pos(), QPoint(367, 243)));
    QVERIFY(near(f.Help()->pos(), QPoint(303, 143)));
}

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "1.25");
    // A screen on which the form fits where it was designed (800 x 800 pixels would not hold it).
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MYTHORA_SCREEN_1600X1000);
    QApplication app(argc, argv);
    TestDesignScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_design_scale.moc"
