// The charts window over a current query made by hand: its opening, texts
// and places by language, the one choice of the fifteen radios, the
// show/hide button, the chart handlers' frame, the page bar, printing and
// the uniqueness refusal.
#include "summaries/frmmovimentotipograficos.h"

#include "core/caixamensagem.h"
#include "core/globals.h"
#include "summaries/graficopaginado.h"
#include "tests/summaries/listagemgraficoteste.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// One credit a month for 13 months from February 2020, and a debit in
// March 2020.
QList<LinhaListagem> trezeMeses()
{
    // Builds fourteen rows: i runs 0 to 12, giving thirteen credits, plus the one debit appended
    // below. That count of 14 is what abertura expects from dadosGrafico and medidorAndaEPinta
    // expects as the gauge maximum.
    QList<LinhaListagem> l;
    for (int i = 0; i < 13; ++i) {
        // Every month has a 10th, so addMonths keeps day 10: i = 0 gives 2020-02-10 and i = 12
        // gives 2021-02-10, thirteen distinct months.
        const QDate d = QDate(2020, 2, 10).addMonths(i);
        l.append({i + 1, d, d, 7, 3, 1000, 1000 * (i + 1), "C", 10000 + 1000 * (i + 1)});
    }
    // The debit falls in March 2020, a month already covered by a credit, so the rows still span
    // exactly thirteen months.
    l.append({20, QDate(2020, 3, 20), QDate(2020, 3, 20), 7, 3, 500, 500, "D", 11500});
    return l;
}

// Holds one window built over a fresh listing and query. Members are destroyed in reverse order of
// declaration, so the window goes first, then the query, then the listing.
struct Janela
{
    std::unique_ptr<ClientDataSet> listagem;
    ConsultaAtual consulta;
    std::unique_ptr<TfrmMovimentoTipoGraficos> j;

    // The global language is set before the window is constructed, so the captions checked in
    // textosEPosicoesPorIdioma follow the language passed here. Passing false for variosCodigos
    // gives a query with a single category and subcategory, which unicidade uses to get a drawing
    // instead of a refusal.
    explicit Janela(const QString &idioma = QStringLiteral("P"), bool variosCodigos = true)
    {
        IdiomaAtual = idioma;
        listagem = CriaListagem(trezeMeses());
        // Period 2020-02-01 to 2021-02-28 holds every row; abertura expects it to count 13 months
        // and 2 years.
        PreparaConsulta(consulta, listagem.get(), QDate(2020, 2, 1), QDate(2021, 2, 28));
        consulta.VariasSubcategorias = variosCodigos ? QStringLiteral("S") : QStringLiteral("N");
        consulta.VariasCategorias = consulta.VariasSubcategorias;
        j = std::make_unique<TfrmMovimentoTipoGraficos>(consulta);
        // The window is shown because isVisible on a child is false while its top-level window is
        // hidden, and most checks below rely on visibility.
        j->show();
    }
    // Lets a test write j->member as if j were the window itself.
    TfrmMovimentoTipoGraficos *operator->() { return j.get(); }
    // findChildren searches recursively, so this returns the radios of every group in the window.
    QList<QRadioButton *> radios() const { return j->findChildren<QRadioButton *>(); }
    // Names of the visible tool buttons in the options group. The list is sorted, so comparisons
    // with literal lists do not depend on child order.
    QStringList visiveis() const
    {
        QStringList v;
        for (QToolButton *b : j->gb_OpoesdeGraficos->findChildren<QToolButton *>())
            if (b->isVisible())
                v << b->objectName();
        v.sort();
        return v;
    }
    // Checks the four page buttons and the page label in a fixed order. A size of 5 means the
    // whole page bar is showing, and an empty list means none of it is.
    QStringList paginasVisiveis() const
    {
        QStringList v;
        for (QWidget *w : {static_cast<QWidget *>(j->sbt_GraficoPrimeiraPagina), static_cast<QWidget *>(j->sbt_GraficoPaginaAnterior),
                           static_cast<QWidget *>(j->sbt_GraficoProximaPagina), static_cast<QWidget *>(j->sbt_GraficoUltimaPagina),
                           static_cast<QWidget *>(j->lbl_GraficoNumeroPagina)})
            if (w->isVisible())
                v << w->objectName();
        return v;
    }
    // first, previous, next, last enabled
    QString habilitados() const
    {
        // For example, "0011" means first and previous are disabled while next and last are
        // enabled, as on page 1 of 2.
        QString s;
        for (QToolButton *b : {j->sbt_GraficoPrimeiraPagina, j->sbt_GraficoPaginaAnterior, j->sbt_GraficoProximaPagina,
                               j->sbt_GraficoUltimaPagina})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Collects the paginated charts currently shown; the tests expect at most one at a time.
    QList<GraficoPaginado *> graficosVisiveis() const
    {
        QList<GraficoPaginado *> v;
        for (GraficoPaginado *g : j->findChildren<GraficoPaginado *>())
            if (g->isVisible())
                v << g;
        return v;
    }
};

} // namespace

// QTest runs these private slots in declaration order. Each _data slot feeds rows to the slot of
// the same name without the suffix.
class TstFrmMovimentoTipoGraficos : public QObject
{
    Q_OBJECT

private slots:
    void abertura();
    void textosEPosicoesPorIdioma_data();
    void textosEPosicoesPorIdioma();
    void radiosSaoUmaEscolha();
    void mostraEscondeOpcoes();
    void desenhoEBotoesProprios();
    void paginas_data();
    void paginas();
    void impressaoComPagina_data();
    void impressaoComPagina();
    void unicidade_data();
    void unicidade();
    void titulosDasSeriesFicamComAJanela();
    void medidorAndaEPinta_data();
    void medidorAndaEPinta();
};

void TstFrmMovimentoTipoGraficos::abertura()
{
    Janela j;
    QCOMPARE(j->windowTitle(), QString::fromUtf8("Opções de Gráficos do Período e Filtro(s) Atual(is)"));
    QCOMPARE(j->size(), QSize(1017, 671));
    // 14 is thirteen monthly credits plus the March debit.
    QCOMPARE(j->dadosGrafico().quantidade(), 14);
    // Opening the window fills these globals: February 2020 to February 2021 counts 13 months and
    // touches two calendar years.
    QCOMPARE(QuantidadeMesesPeriodo, QStringLiteral("13"));
    QCOMPARE(QuantidadeAnosPeriodo, QStringLiteral("2"));
    QCOMPARE(OrdemDadosGrafico, QStringLiteral("1"));
    QVERIFY(j->rb_GraficosDebitoXCreditoGeral->isChecked());
    // The general debit/credit radio is checked at opening, so only its pie button is offered.
    QCOMPARE(j.visiveis(), QStringList{"sbt_GraficoDebitoXCreditoPizza"});
    // Printing stays disabled until a chart has been drawn.
    QVERIFY(!j->sbt_GraficoImprimir->isEnabled());
    QCOMPARE(j->sbt_MostraEscondeTodasasOpcoesdeGraficos->text(), QString::fromUtf8("Mostra as Opções de Gráficos"));
    QVERIFY(j.paginasVisiveis().isEmpty());
    QVERIFY(j.graficosVisiveis().isEmpty());
    QVERIFY(j->lbl_AreaDoGrafico->isVisible());
    QVERIFY(!j->gg_GraficosDados->isVisible());
    QCOMPARE(TextoPagina, QString::fromUtf8("Página "));
    // Sair closes the window and lets the copy go.
    j->sbt_GraficosSair->click();
    QVERIFY(!j->isVisible());
    // After Sair the chart data holds no rows.
    QCOMPARE(j->dadosGrafico().quantidade(), 0);
}

void TstFrmMovimentoTipoGraficos::textosEPosicoesPorIdioma_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("imprimir");
    QTest::addColumn<QString>("mostra");
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<QString>("dicaProxima");
    // Only x and width of this rect are read; y and height are left at 0.
    QTest::addColumn<QRect>("saldoGeral");        // x and width of rb_GraficoSaldoGeral
    QTest::addColumn<int>("subGeralX");
    QTest::addColumn<int>("mostraLargura");
    // Portuguese is the reference row: the balance radio at x 214 with width 57, the subcategory
    // radio at 648 and the show button 161 wide.
    QTest::newRow("P") << "P" << QString::fromUtf8("Opções de Gráficos do Período e Filtro(s) Atual(is)") << "I&mprimir"
                       << QString::fromUtf8("Mostra as Opções de Gráficos") << QString::fromUtf8("Página ")
                       << QString::fromUtf8("Próxima Página Gráfico") << QRect(214, 0, 57, 0) << 648 << 161;
    // English is the only row with a different balance radio (x 199, width 69). Its page word is
    // padded to seven characters, the same length as "Página ".
    QTest::newRow("I") << "I" << "Chart Options" << "Print" << "Show Chart Options" << "Page   "
                       << "Next page of the chart" << QRect(199, 0, 69, 0) << 648 << 161;
    // Spanish keeps the design caption of Imprimir.
    QTest::newRow("E") << "E" << QString::fromUtf8("Opciones de Gráficos") << "I&mprimir"
                       << QString::fromUtf8("Mostrar Opciones de Gráficos") << QString::fromUtf8("Página ")
                       << QString::fromUtf8("Página siguiente del gráfico") << QRect(214, 0, 57, 0) << 648 << 161;
    // French is the only row where the show button is wider (175) and the general subcategory
    // radio sits at 637 instead of 648.
    QTest::newRow("F") << "F" << "Options Graphiques" << "Imprimer" << "Afficher les Options du Graphique" << "Page   "
                       << "Prochain page graphique" << QRect(214, 0, 57, 0) << 637 << 175;
    QTest::newRow("T") << "T" << "Opzioni Grafiche" << "Stampa" << "Mostra le Opzioni del Grafico" << "Pagina "
                       << "Prossima pagina del grafico" << QRect(214, 0, 57, 0) << 648 << 161;
}

void TstFrmMovimentoTipoGraficos::textosEPosicoesPorIdioma()
{
    QFETCH(QString, idioma);
    QFETCH(QString, titulo);
    QFETCH(QString, imprimir);
    QFETCH(QString, mostra);
    QFETCH(QString, pagina);
    QFETCH(QString, dicaProxima);
    QFETCH(QRect, saldoGeral);
    QFETCH(int, subGeralX);
    QFETCH(int, mostraLargura);
    Janela j(idioma);
    QCOMPARE(j->windowTitle(), titulo);
    QCOMPARE(j->sbt_GraficoImprimir->text(), imprimir);
    QCOMPARE(j->sbt_MostraEscondeTodasasOpcoesdeGraficos->text(), mostra);
    // The global caption text must match what the button shows, since the show/hide button
    // switches back to this text.
    QCOMPARE(TextoMostraOpcoes, mostra);
    QCOMPARE(TextoPagina, pagina);
    QCOMPARE(j->sbt_GraficoProximaPagina->toolTip(), dicaProxima);
    QCOMPARE(j->rb_GraficoSaldoGeral->x(), saldoGeral.x());
    QCOMPARE(j->rb_GraficoSaldoGeral->width(), saldoGeral.width());
    // The annual balance radio shares the general balance radio's x in every language.
    QCOMPARE(j->rb_GraficoSaldoAnual->x(), saldoGeral.x());
    QCOMPARE(j->rb_GraficoSubCategoriasGeral->x(), subGeralX);
    QCOMPARE(j->sbt_MostraEscondeTodasasOpcoesdeGraficos->width(), mostraLargura);
    // Every control with a hint has one in every language.
    for (QWidget *w : j->findChildren<QToolButton *>())
        if (!w->objectName().startsWith(QLatin1String("bvl")))
            QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
}

void TstFrmMovimentoTipoGraficos::radiosSaoUmaEscolha()
{
    Janela j;
    const QList<QRadioButton *> radios = j.radios();
    // Fifteen radios across all groups, yet clicking each must leave exactly one checked, so they
    // behave as a single choice.
    QCOMPARE(radios.size(), 15);
    for (QRadioButton *r : radios) {
        r->click();
        int marcados = 0;
        for (QRadioButton *o : radios)
            marcados += o->isChecked();
        QVERIFY2(r->isChecked() && marcados == 1, qPrintable(r->objectName()));
        // Choosing a kind draws nothing, so printing stays disabled after every radio.
        QVERIFY(!j->sbt_GraficoImprimir->isEnabled());
    }
    // The code radios tell their kind; a second click changes nothing.
    j->rb_GraficoSubCategoriasAnual->click();
    // TipoGrafico holds the chosen kind as a string code; annual subcategories give "17".
    QCOMPARE(TipoGrafico, QStringLiteral("17"));
    QCOMPARE(j.visiveis(), QStringList{"sbt_GraficoSubCategoriaAnualBarras"});
    // A checked radio clicked again stays checked.
    j->rb_GraficoSubCategoriasAnual->click();
    QVERIFY(j->rb_GraficoSubCategoriasAnual->isChecked());
    j->rb_GraficoSaldoMensal->click();
    // Monthly balance offers two buttons, bars and line, in sorted order.
    QCOMPARE(j.visiveis(), QStringList({"sbt_GraficoSaldoMensalBarras", "sbt_GraficoSaldoMensalLinha"}));
    j->rb_GraficoSubCategoriasGeral->click();
    // Switching to a radio in another part of the window still unchecks the previous one.
    QVERIFY(!j->rb_GraficoSaldoMensal->isChecked());
    QCOMPARE(j.visiveis(), QStringList{"sbt_GraficoSubCategoriasBarra"});
}

void TstFrmMovimentoTipoGraficos::mostraEscondeOpcoes()
{
    Janela j;
    j->rb_GraficoDebitoxCreditoMensal->click();
    j->sbt_MostraEscondeTodasasOpcoesdeGraficos->click();
    QCOMPARE(j->sbt_MostraEscondeTodasasOpcoesdeGraficos->text(), QString::fromUtf8("Oculta as Opções de Gráficos"));
    // With the options expanded, 18 buttons of the group are visible.
    QCOMPARE(j.visiveis().size(), 18);
    // A button of an unchecked kind draws nothing.
    j->sbt_GraficoSaldoAnualBarras->click();
    QVERIFY(j.graficosVisiveis().isEmpty());
    QCOMPARE(j.visiveis().size(), 18);
    // The checked kind's button collapses the options, then draws.
    j->sbt_GraficoDebitoxCreditoMensalBarras->click();
    QCOMPARE(j->sbt_MostraEscondeTodasasOpcoesdeGraficos->text(), QString::fromUtf8("Mostra as Opções de Gráficos"));
    QCOMPARE(j.visiveis(), QStringList{"sbt_GraficoDebitoxCreditoMensalBarras"});
    QCOMPARE(j.graficosVisiveis(), QList<GraficoPaginado *>{j->cht_DebitoXCreditoMensalAnualBarras});
    // The show/hide button hides and empties the chart, leaves the pages.
    QCOMPARE(j.paginasVisiveis().size(), 5);
    j->sbt_MostraEscondeTodasasOpcoesdeGraficos->click();
    QVERIFY(j.graficosVisiveis().isEmpty());
    // The hidden chart is also emptied of points.
    QCOMPARE(j->cht_DebitoXCreditoMensalAnualBarras->quantidadePontos(), 0);
    QCOMPARE(j.paginasVisiveis().size(), 5);
}

void TstFrmMovimentoTipoGraficos::desenhoEBotoesProprios()
{
    Janela j;
    j->sbt_GraficoDebitoXCreditoPizza->click();
    QCOMPARE(TipoGrafico, QStringLiteral("1"));
    QCOMPARE(j.graficosVisiveis(), QList<GraficoPaginado *>{j->cht_ComparativoDebitoXCreditoPizza});
    // The pie chart takes the drawing area at 6,247, 1006 by 349.
    QCOMPARE(j->cht_ComparativoDebitoXCreditoPizza->geometry(), QRect(6, 247, 1006, 349));
    // The button that drew the current chart is disabled, and print becomes available.
    QVERIFY(!j->sbt_GraficoDebitoXCreditoPizza->isEnabled());
    QVERIFY(j->sbt_GraficoImprimir->isEnabled());
    // The chart's title is copied from the global TextoTituloGrafico; only its prefix is checked
    // here.
    QCOMPARE(j->cht_ComparativoDebitoXCreditoPizza->titulo(), TextoTituloGrafico);
    QVERIFY(TextoTituloGrafico.startsWith(QString::fromUtf8("CRÉDITO x DÉBITO (Geral) - Valor Realizado")));
    // A line or bars handler draws by its sender.
    j->rb_GraficoSaldoGeral->click();
    // Choosing another kind re-enables the pie button that the earlier drawing disabled.
    QVERIFY(j->sbt_GraficoDebitoXCreditoPizza->isEnabled());
    j->sbt_GraficoSaldoGeralBarras->click();
    QCOMPARE(TipoGrafico, QStringLiteral("3"));
    QCOMPARE(j.graficosVisiveis(), QList<GraficoPaginado *>{j->cht_CategoriaMensalAnualBarras});
    QVERIFY(!j->sbt_GraficoSaldoGeralBarras->isEnabled());
    // Only the button that drew is disabled; its sibling line button stays clickable.
    QVERIFY(j->sbt_GraficoSaldoGeralLinha->isEnabled());
    j->sbt_GraficoSaldoGeralLinha->click();
    QCOMPARE(TipoGrafico, QStringLiteral("2"));
    // The general balance line has 2 points, with marks every 13, matching the 13 months of the
    // period.
    QCOMPARE(j->cht_SaldoLinha->quantidadePontos(), 2);
    QCOMPARE(j->cht_SaldoLinha->marcasCada(), 13);
    // Drawing the line empties the bars chart that was shown before.
    QCOMPARE(j->cht_CategoriaMensalAnualBarras->quantidadePontos(), 0);
}

void TstFrmMovimentoTipoGraficos::paginas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("palavra");
    QTest::newRow("P") << "P" << QString::fromUtf8("Página ");
    QTest::newRow("I") << "I" << "Page   ";
}

void TstFrmMovimentoTipoGraficos::paginas()
{
    QFETCH(QString, idioma);
    QFETCH(QString, palavra);
    Janela j(idioma);
    j->rb_GraficoSaldoMensal->click();
    j->sbt_GraficoSaldoMensalBarras->click();
    GraficoPaginado *c = j->cht_CategoriaMensalAnualBarras;
    // Twelve points per page over 13 months gives 2 pages: 12 on the first, 1 on the second.
    QCOMPARE(c->pontosPorPagina(), 12);
    QCOMPARE(c->quantidadePaginas(), 2);
    // This chart does not rescale its last, shorter page; the one-page line chart below does.
    QVERIFY(!c->escalaUltimaPagina());
    QCOMPARE(j.paginasVisiveis().size(), 5);
    QCOMPARE(j->lbl_GraficoNumeroPagina->text(), palavra + "1/2");
    // The label sits at 875 after the first drawing, after next and after last, and at 83 after
    // previous and first, so its place follows the last page move.
    QCOMPARE(j->lbl_GraficoNumeroPagina->x(), 875);
    QCOMPARE(j.habilitados(), QStringLiteral("0011"));
    j->sbt_GraficoProximaPagina->click();
    QCOMPARE(c->paginaAtual(), 2);
    QCOMPARE(j->lbl_GraficoNumeroPagina->text(), palavra + "2/2");
    QCOMPARE(j->lbl_GraficoNumeroPagina->x(), 875);
    // On page 2 of 2, first and previous are enabled while next and last are disabled.
    QCOMPARE(j.habilitados(), QStringLiteral("1100"));
    j->sbt_GraficoPaginaAnterior->click();
    QCOMPARE(j->lbl_GraficoNumeroPagina->text(), palavra + "1/2");
    QCOMPARE(j->lbl_GraficoNumeroPagina->x(), 83);
    QCOMPARE(j.habilitados(), QStringLiteral("0011"));
    j->sbt_GraficoUltimaPagina->click();
    QCOMPARE(c->paginaAtual(), 2);
    QCOMPARE(j->lbl_GraficoNumeroPagina->x(), 875);
    j->sbt_GraficoPrimeiraPagina->click();
    QCOMPARE(c->paginaAtual(), 1);
    QCOMPARE(j->lbl_GraficoNumeroPagina->x(), 83);
    // Previous on page 1: the page stays, the label reads the same.
    j->sbt_GraficoPaginaAnterior->setEnabled(true);
    j->sbt_GraficoPaginaAnterior->click();
    QCOMPARE(c->paginaAtual(), 1);
    QCOMPARE(j->lbl_GraficoNumeroPagina->text(), palavra + "1/2");
    // A chart of one page shows no page bar; choosing a kind hides it.
    j->rb_GraficoSaldoGeral->click();
    QVERIFY(j.paginasVisiveis().isEmpty());
    j->sbt_GraficoSaldoGeralLinha->click();
    QVERIFY(j.paginasVisiveis().isEmpty());
    // A one-page chart rescales its last page.
    QVERIFY(j->cht_SaldoLinha->escalaUltimaPagina());
}

void TstFrmMovimentoTipoGraficos::impressaoComPagina_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("grafico");
    QTest::addColumn<QString>("sufixo");
    // Janela uses Portuguese by default, so the expected suffixes use the Portuguese page word.
    QTest::newRow("9 on page 1 of 2") << "rb_GraficoSaldoMensal" << "sbt_GraficoSaldoMensalBarras"
                                      << "cht_CategoriaMensalAnualBarras" << QString::fromUtf8(" - Página 1/2");
    QTest::newRow("2 one page") << "rb_GraficoSaldoGeral" << "sbt_GraficoSaldoGeralLinha" << "cht_SaldoLinha"
                                << QString::fromUtf8(" - Página 1/1");
    QTest::newRow("7") << "rb_GraficoDebitoxCreditoMensal" << "sbt_GraficoDebitoxCreditoMensalBarras"
                       << "cht_DebitoXCreditoMensalAnualBarras" << QString::fromUtf8(" - Página 1/2");
    // Rows with an empty suffix expect the printed title to equal the chart title unchanged.
    QTest::newRow("4 without the page") << "rb_GraficoPrevistoRealizadoGeral" << "sbt_GraficoPrevistoRealizadoGeralBarras"
                                        << "cht_PrevistoRealizadoBarras" << QString();
    QTest::newRow("1 without the page") << "rb_GraficosDebitoXCreditoGeral" << "sbt_GraficoDebitoXCreditoPizza"
                                        << "cht_ComparativoDebitoXCreditoPizza" << QString();
    QTest::newRow("6 without the page") << "rb_GraficoCategoriasGeral" << "sbt_GraficoCategoriasBarras"
                                        << "cht_CategoriasBarras" << QString();
}

void TstFrmMovimentoTipoGraficos::impressaoComPagina()
{
    QFETCH(QString, radio);
    QFETCH(QString, botao);
    QFETCH(QString, grafico);
    QFETCH(QString, sufixo);
    Janela j;
    j->findChild<QRadioButton *>(radio)->click();
    j->findChild<QToolButton *>(botao)->click();
    QString impresso, titulo;
    QWidget *dono = nullptr;
    // Replaces the print preview with a lambda that records the chart printed, its title at that
    // moment and the owner widget passed in.
    GraficoPaginado::definePrevia([&](GraficoPaginado &c, QWidget *d) {
        impresso = c.objectName();
        titulo = c.titulo();
        dono = d;
    });
    j->sbt_GraficoImprimir->click();
    // The hook is cleared right away because the lambda captures these local variables by
    // reference; left installed, a later print would write through references to variables that no
    // longer exist.
    GraficoPaginado::definePrevia({});
    QCOMPARE(impresso, grafico);
    QCOMPARE(dono, static_cast<QWidget *>(j.j.get()));
    // The page suffix is present only in the title seen during printing.
    QCOMPARE(titulo, TextoTituloGrafico + sufixo);
    // After printing, the chart's own title no longer carries the suffix.
    QCOMPARE(j->findChild<GraficoPaginado *>(grafico)->titulo(), TextoTituloGrafico);
}

void TstFrmMovimentoTipoGraficos::unicidade_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("P") << "P" << QString::fromUtf8("Atenção") << QString::fromUtf8("Categoria Deve Ser Única");
    QTest::newRow("I") << "I" << "Attention" << "Category Should Be Unique";
}

void TstFrmMovimentoTipoGraficos::unicidade()
{
    QFETCH(QString, idioma);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    Janela j(idioma);
    // The message box is routed to this object, which records each call for chamadas(); it is
    // shared by both windows below.
    CaixaMensagemRoteirizada caixa;
    j->rb_GraficoCategoriasMensal->click();
    j->sbt_MostraEscondeTodasasOpcoesdeGraficos->click();
    j->sbt_GraficoCategoriaMensalBarras->click();
    // Exactly one message for a multi-category query when drawing monthly categories.
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().titulo, titulo);
    QCOMPARE(caixa.chamadas().first().texto, texto);
    QCOMPARE(caixa.chamadas().first().tipo, 64);
    // The kind is still recorded even though the drawing is refused.
    QCOMPARE(TipoGrafico, QStringLiteral("12"));
    QVERIFY(j.graficosVisiveis().isEmpty());
    // The options collapsed before the check.
    QCOMPARE(j.visiveis(), QStringList{"sbt_GraficoCategoriaMensalBarras"});
    // Since nothing was drawn, printing stays disabled.
    QVERIFY(!j->sbt_GraficoImprimir->isEnabled());
    // With one category the same button draws.
    Janela k(idioma, false);
    k->rb_GraficoCategoriasMensal->click();
    k->sbt_GraficoCategoriaMensalBarras->click();
    // Still one call, so the single-category window raised no message.
    QCOMPARE(caixa.chamadas().size(), 1);
    // Thirteen points, one for each month of the period.
    QCOMPARE(k->cht_CategoriaMensalAnualBarras->quantidadePontos(), 13);
}

void TstFrmMovimentoTipoGraficos::titulosDasSeriesFicamComAJanela()
{
    // English window: the annual bars are drawn first, then monthly, then annual again.
    Janela j(QStringLiteral("I"));
    j->rb_GraficoDebitoxCreditoAnual->click();
    j->sbt_GraficoDebitoxCreditoAnualBarras->click();
    // On the first annual drawing, the credit series keeps the Portuguese title.
    QCOMPARE(j->cht_DebitoXCreditoMensalAnualBarras->tituloSerie(QStringLiteral("Series6")), QString::fromUtf8("Créditos"));
    j->rb_GraficoDebitoxCreditoMensal->click();
    j->sbt_GraficoDebitoxCreditoMensalBarras->click();
    j->rb_GraficoDebitoxCreditoAnual->click();
    j->sbt_GraficoDebitoxCreditoAnualBarras->click();
    // After the monthly drawing, redrawing the annual bars shows the English series titles.
    QCOMPARE(j->cht_DebitoXCreditoMensalAnualBarras->tituloSerie(QStringLiteral("Series6")), QStringLiteral("Credits"));
    QCOMPARE(j->cht_DebitoXCreditoMensalAnualBarras->tituloSerie(QStringLiteral("Series7")), QStringLiteral("Debits"));
}

namespace {

// The values a widget showed each time it painted.
struct Pinturas : QObject
{
    // One entry per paint event, holding the bar's value at that moment.
    QList<int> valores;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The cast assumes the filter is installed only on a QProgressBar, as in
        // medidorAndaEPinta.
        if (e->type() == QEvent::Paint)
            valores << static_cast<QProgressBar *>(o)->value();
        // Returning false lets the paint proceed normally after its value is recorded.
        return false;
    }
};

} // namespace

void TstFrmMovimentoTipoGraficos::medidorAndaEPinta_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("botao");
    QTest::newRow("monthly credit and debit") << QStringLiteral("rb_GraficoDebitoxCreditoMensal")
                                              << QStringLiteral("sbt_GraficoDebitoxCreditoMensalBarras");
    QTest::newRow("subcategories") << QStringLiteral("rb_GraficoSubCategoriasGeral")
                                   << QStringLiteral("sbt_GraficoSubCategoriasBarra");
    QTest::newRow("general balance") << QStringLiteral("rb_GraficoSaldoGeral")
                                     << QStringLiteral("sbt_GraficoSaldoGeralBarras");
}

// The walk does not go back to the event loop: the gauge paints itself at
// 0, on its way, and full, and is hidden once the chart is drawn.
void TstFrmMovimentoTipoGraficos::medidorAndaEPinta()
{
    QFETCH(QString, radio);
    QFETCH(QString, botao);
    Janela j;
    // Waiting for exposure lets the gauge actually receive paint events; before that, none would
    // be recorded.
    QVERIFY(QTest::qWaitForWindowExposed(j.j.get()));
    j->findChild<QRadioButton *>(radio)->click();
    QProgressBar *g = j->gg_GraficosDados;
    Pinturas pinturas;
    // The filter is installed just around the click, so only paints made while drawing are
    // recorded.
    g->installEventFilter(&pinturas);
    j->findChild<QToolButton *>(botao)->click();
    g->removeEventFilter(&pinturas);
    // The maximum equals the 14 rows of the listing.
    QCOMPARE(g->maximum(), 14);
    // On failure, the message reports how many paints were seen.
    QVERIFY2(pinturas.valores.contains(0), qPrintable(QString::number(pinturas.valores.size())));
    // The last paint shows the gauge full at 14.
    QCOMPARE(pinturas.valores.last(), 14);
    QVERIFY(!g->isVisible());
    QCOMPARE(j.graficosVisiveis().size(), 1);
}

// QTEST_MAIN supplies main, creating the application and running the slots; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstFrmMovimentoTipoGraficos)
#include "tst_frmmovimentotipograficos.moc"
