// The summary panel of the period query window: which presses build a
// kind, the compact and expanded states and what they lock, the heights,
// Esc, the navigator, the outputs' buttons, a failed build, the title
// clicks with their captions, and every column in sight beside the scroll
// bar. The builder is counted and fed here; one
// case runs the program's own.
#include "tests/periodquery/listagemteste.h"

#include "periodquery/consultaperiodotexts.h"
#include "summaries/colunasresumo.h"
#include "summaries/modeloresumos.h"
#include "summaries/painelresumo.h"
#include "summaries/resumos.h"
#include "summaries/resumostexts.h"
#include "tests/summaries/camposresumoteste.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Counts the builds and leaves the rows asked for: one a day from 01/03,
// the accounts 3 and 5 in turn.
struct ConstrutorContado
{
    // Counts every call to constroi, failed ones included; tests compare it before and after a
    // press to show that the press expanded without a build.
    int chamadas = 0;
    // Kinds passed to each call, in order, so a test can assert the whole sequence of builds, such
    // as {1, 11, 11}.
    QList<int> tipos;
    // Number of rows generated when dados is empty; with the default 3, expanding gives the 83 px
    // grid checked in estadosEConstrucoes.
    int linhas = 3;
    // When set, constroi fails after the dataset has been recreated, so the summary is left active
    // but empty, with the database-style text in erro.
    bool falha = false;
    // Rows given one by one: (account, "dd/MM/yyyy").
    QList<std::pair<int, QString>> dados;

    // Same signature as the function installed through DefineConstrutorResumo; true means built,
    // false sends erro back to the panel.
    bool constroi(TdmPrincipal &dm, ConsultaAtual &consulta, int tipo, QString &erro)
    {
        ++chamadas;
        tipos << tipo;
        // Written before the failure branch, so it is set even on a failed build;
        // falhaNaConstrucao still expects 0 afterwards.
        consulta.UltimoTipoResumo = tipo;
        ClientDataSet *r = dm.cds_Resumos;
        // The dataset is recreated with the summary fields on every call, so rows never pile up
        // across builds and a failed build leaves zero records.
        r->createDataSet(camposResumo());
        if (falha) {
            erro = QStringLiteral("Token unknown - line 1, column 8");
            return false;
        }
        // Explicit rows take precedence over the generated ones.
        QList<std::pair<int, QString>> l = dados;
        // Row i gets account 3 when i is even and 5 when odd, dated 01/03/2024 plus i days; linhas
        // 3 gives (3, 01/03/2024), (5, 02/03/2024), (3, 03/03/2024).
        if (l.isEmpty())
            for (int i = 0; i < linhas; ++i)
                l << std::pair{i % 2 ? 5 : 3, QDate(2024, 3, 1).addDays(i).toString(QStringLiteral("dd/MM/yyyy"))};
        for (const auto &[conta, data] : l) {
            r->append();
            r->setValue(QStringLiteral("DIAMESANO"), data);
            // Rearranges dd/MM/yyyy into yyyyMMdd so that string order is date order: "05/03/2024"
            // becomes "20240305".
            r->setValue(QStringLiteral("DATORD"), data.mid(6, 4) + data.mid(3, 2) + data.left(2));
            for (const char *c : {"CONTA", "CATEG", "SUBCATEG"})
                r->setValue(QLatin1String(c), c[0] == 'C' && c[1] == 'O' ? conta : 1);
            for (const char *c : {"DEBITO", "CREDITO", "SALDO", "SALDOMOV", "SALDOEFE"})
                r->setValue(QLatin1String(c), 100);
            r->post();
        }
        // Rewinds the dataset before LeLinhasResumo copies the rows into the query's summary
        // state.
        r->first();
        consulta.resumo.linhas = LeLinhasResumo(r);
        return true;
    }
};

// One fixture per test function: the test listing, a scripted message box, the counted builder and
// the window it opens.
struct Painel
{
    ListagemTeste t;
    // Records each message box shown; tests read chamadas() for the type and the text.
    CaixaMensagemRoteirizada caixa;
    ConstrutorContado construtor;
    // Set by abre; null until a window has been opened.
    TfrmMovimentoConsultaPeriodo *j = nullptr;

    // Hooks the summaries into the window class before any window is opened.
    Painel() { TfrmMovimentoConsultaPeriodo::DefineResumos(&GanchoResumos); }
    // The installed lambda captures this, so it is cleared with an empty function before the
    // fixture dies and is never called by a later test.
    ~Painel() { DefineConstrutorResumo({}); }

    // The window after a query over the book; with contar, through the
    // counted builder.
    bool abre(const QString &idioma = QStringLiteral("P"), bool contar = true, const QString &contendo = QString())
    {
        // With contar false no builder is installed here, and the one already in place runs;
        // construtorDoPrograma relies on this.
        if (contar)
            DefineConstrutorResumo([this](TdmPrincipal &dm, ConsultaAtual &c, int tipo, QString &erro) {
                return construtor.constroi(dm, c, tipo, erro);
            });
        if (!t.criaLivro())
            return false;
        j = t.mostraComFiltro(idioma);
        // Text in the first "contendo" field narrows the listing; listagemVazia uses one that
        // matches nothing.
        if (!contendo.isEmpty())
            j->edt_Contendo[0]->setText(contendo);
        // Running the query produces the listing and also builds the current summary kind, which
        // is kind 1 in a fresh window.
        j->bbt_MovimentoConsultarClick();
        // Lets queued work from the query finish before the tests read widget state.
        QCoreApplication::processEvents();
        return true;
    }
    // The button list is indexed from zero and kinds run from 1 to 18, so kind 1 is element 0.
    QPushButton *botao(int tipo) const { return j->botoesResumo[tipo - 1]; }
    ConsultaAtual &c() const { return j->consulta(); }
    ClientDataSet *resumos() const { return t.m.dm->cds_Resumos; }
    QToolButton *navegador(const char *nome) const
    {
        // Navigator buttons are found by object name, such as "nbLast" or "nbPrior".
        return j->dbn_MoivmentoConsultasPeriodo->findChild<QToolButton *>(QLatin1String(nome));
    }
    QString titulo(int coluna) const
    {
        // Titles are read from the model's header data, so the " >" and " <" marks are seen as the
        // model supplies them.
        return j->dbg_Resumos->model()->headerData(coluna, Qt::Horizontal).toString();
    }
    bool tituloNegrito(int coluna) const
    {
        // Boldness comes from the header's FontRole; the sorted column is the bold one.
        return j->dbg_Resumos->model()->headerData(coluna, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    }
    // Emitting sectionClicked directly reaches the handler without depending on where the section
    // is drawn.
    void cliqueTitulo(int coluna) { emit j->dbg_Resumos->horizontalHeader()->sectionClicked(coluna); }
};

} // namespace

// Each slot builds its own Painel; the _data slots supply rows for the matching data-driven slots.
class TstPainelResumo : public QObject
{
    Q_OBJECT

private slots:
    void montagem();
    void estadosEConstrucoes();
    void listagemVazia();
    void alturas_data();
    void alturas();
    void esc();
    void navegador();
    void saidasSoComOrdem_data();
    void saidasSoComOrdem();
    void saidasCobremOsBotoesDasFaces();
    void falhaNaConstrucao();
    void falhaNaListagem();
    void cliquesDeTitulo_data();
    void cliquesDeTitulo();
    void contaEDataNosTiposPorConta();
    void semOrdemNosTiposDeSaldo();
    void colunasEmVistaAposCliques_data();
    void colunasEmVistaAposCliques();
    void dicasDasSaidas_data();
    void dicasDasSaidas();
    void construtorDoPrograma();
};

void TstPainelResumo::montagem()
{
    Painel p;
    QVERIFY(p.abre());
    // Compact layout: two rows of nine buttons at y 149 and 165, 15 px high, with x and width
    // taken from the BotaoDoTipo table.
    for (int tipo = 1; tipo <= 18; ++tipo) {
        QPushButton *b = p.botao(tipo);
        QCOMPARE(b->x(), BotaoDoTipo(tipo).esquerda);
        QCOMPARE(b->width(), BotaoDoTipo(tipo).largura);
        QCOMPARE(b->height(), 15);
        QCOMPARE(b->y(), tipo <= 9 ? 149 : 165);
        // The pixel size may vary, but only from 7 to 11 px.
        QVERIFY(b->font().pixelSize() <= 11 && b->font().pixelSize() >= 7);
        QCOMPARE(b->palette().color(QPalette::ButtonText), ModeloListagemPeriodo::CorDestaque);
        QVERIFY(b->isVisible());
        QVERIFY(b->isEnabled());
        // The built kind alone is bold italic.
        QCOMPARE(b->font().bold(), tipo == 1);
        QCOMPARE(b->font().italic(), tipo == 1);
    }
    QVERIFY(qobject_cast<ModeloResumos *>(p.j->dbg_Resumos->model()));
    QCOMPARE(p.botao(1)->text(), QStringLiteral("  Dia Db Cr Sd "));
    QCOMPARE(p.j->dbg_Resumos->toolTip(), QStringLiteral("Resumo em Ordem Crescente de Dia"));
    QCOMPARE(p.c().resumo.legenda, QStringLiteral("Resumo em Ordem Crescente de Dia"));
    QCOMPARE(p.c().resumo.TituloResumoOrdenado, QStringLiteral("DIA"));
    // After the listing, kind 1 is ascending by day, so its first title carries the " >" mark and
    // is bold.
    QCOMPARE(p.titulo(0), QStringLiteral("DIA >"));
    QVERIFY(p.tituloNegrito(0));
    QCOMPARE(p.j->dbg_Resumos->width(), 735);
}

void TstPainelResumo::estadosEConstrucoes()
{
    Painel p;
    QVERIFY(p.abre());
    // The listing run built the current kind.
    QCOMPARE(p.construtor.tipos, QList<int>({1}));
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("1"));

    // The kind built last expands at once, without a statement.
    p.botao(1)->click();
    // Still 1: kind 1 was built by the listing run, so expanding it reuses that build.
    QCOMPARE(p.construtor.chamadas, 1);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
    QCOMPARE(p.c().resumo.OrdemResumo, QStringLiteral("DIA_ASC"));
    QPushButton *b = p.botao(1);
    // Expanded geometry 156 by 23 against the compact 89 by 15; the top stays at 149.
    QCOMPARE(b->geometry(), QRect(6, 149, 156, 23));
    QVERIFY(b->font().bold());
    QVERIFY(!b->font().italic());
    QCOMPARE(b->text(), QStringLiteral("Dia Débito Crédito Saldo"));
    QVERIFY(b->isEnabled());
    // While expanded, only the pressed kind stays enabled; every other kind is locked.
    for (int tipo = 2; tipo <= 18; ++tipo)
        QVERIFY2(!p.botao(tipo)->isEnabled(), qPrintable(QString::number(tipo)));
    // Everything else locked, the exit and the query button included.
    QVERIFY(!p.j->dbg_MovimentoConsultaPeriodo->isEnabled());
    QVERIFY(!p.j->gb_ContaPeriodoMovimentoConsulta->isEnabled());
    QVERIFY(!p.j->sbt_MovimentoSair->isEnabled());
    QVERIFY(!p.j->bbt_MovimentoConsultar->isEnabled());
    QVERIFY(!p.j->sbt_MovimentoGravar->isEnabled());
    QVERIFY(!p.j->sbt_MovimentoCancelar->isEnabled());
    QVERIFY(!p.j->btn_ResumoNaConsulta->isEnabled());
    // The navigator stays enabled because in this state it steps through the summary (see
    // navegador).
    QVERIFY(p.j->dbn_MoivmentoConsultasPeriodo->isEnabled());
    QVERIFY(p.j->sbt_ResumosImprime->isVisible());
    QCOMPARE(p.j->sbt_ResumosImprime->x(), 744);
    QCOMPARE(p.j->sbt_ResumosExcel->x(), 744);
    // 83 px is the expanded height for three rows, the same value as alturas row "3".
    QCOMPARE(p.j->dbg_Resumos->height(), 83);

    // The same button collapses; the sort name returns to its own.
    p.c().resumo.OrdemResumo = QStringLiteral("DEBITO_DESC");
    b->click();
    QCOMPARE(p.construtor.chamadas, 1);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("1"));
    QCOMPARE(p.c().resumo.OrdemResumo, QStringLiteral("DIA_ASC"));
    // Back to the compact geometry and text checked in montagem.
    QCOMPARE(b->geometry(), QRect(6, 149, 89, 15));
    QVERIFY(b->font().bold() && b->font().italic());
    QCOMPARE(b->text(), QStringLiteral("  Dia Db Cr Sd "));
    // The compact height is 62 whatever the row count.
    QCOMPARE(p.j->dbg_Resumos->height(), 62);
    QVERIFY(p.j->dbg_MovimentoConsultaPeriodo->isEnabled());
    QVERIFY(p.j->sbt_MovimentoSair->isEnabled());
    QVERIFY(p.j->sbt_MovimentoEditar->isEnabled());
    QVERIFY(!p.j->sbt_ResumosImprime->isVisible());
    for (int tipo = 1; tipo <= 18; ++tipo)
        QVERIFY(p.botao(tipo)->isEnabled());

    // Another kind: built, then expanded; per-account title bars move up.
    p.botao(11)->click();
    QCOMPARE(p.construtor.tipos, QList<int>({1, 11}));
    QCOMPARE(p.c().TipoResumo, 11);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
    QCOMPARE(p.c().resumo.OrdemResumo, QStringLiteral("CONTA_ASC"));
    // In the second row the expanded button sits at y 157 with height 23 and ends at 180, the same
    // bottom edge as compact 165 + 15, while kind 1 in the first row keeps its top.
    QCOMPARE(p.botao(11)->geometry(), QRect(42, 157, 198, 23));
    QCOMPARE(p.botao(11)->text(), QStringLiteral("Conta Mês Débito Crédito Saldo"));
    QVERIFY(!p.botao(1)->font().bold());
    p.botao(11)->click();
    // Collapsing never builds: the count stays at 2.
    QCOMPARE(p.construtor.chamadas, 2);
    QCOMPARE(p.botao(11)->geometry(), QRect(96, 165, 91, 15));
    QCOMPARE(p.botao(11)->text(), QStringLiteral("C Mês Db Cr Sd "));

    // "Resumos" builds the current kind whatever was built last.
    p.j->btn_ResumoNaConsulta->click();
    // The third entry shows that "Resumos" built kind 11 again even though it was the last kind
    // built.
    QCOMPARE(p.construtor.tipos, QList<int>({1, 11, 11}));
    QVERIFY(p.j->btn_ResumoNaConsulta->font().bold() && p.j->btn_ResumoNaConsulta->font().italic());
    QVERIFY(!p.j->btn_Filtro->font().bold());
    QVERIFY(!p.j->gb_FiltrosMovimento->isVisible());
    // A listing run rebuilds the current kind in place, the state kept.
    p.j->Recalcula();
    QCOMPARE(p.construtor.tipos.last(), 11);
    // The panel was compact before the rerun and stays compact.
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("1"));
    // No override cursor may be left once a build has finished.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TstPainelResumo::listagemVazia()
{
    Painel p;
    QVERIFY(p.abre(QStringLiteral("P"), true, QStringLiteral("NADA DISSO")));
    // The filter text matches no entry, so the listing has zero rows.
    QCOMPARE(p.c().quantidadeListada(), 0);
    // An empty listing builds its summary too.
    QCOMPARE(p.construtor.chamadas, 1);
    // One summary row, set after the listing's build, applies only to the press on kind 2.
    p.construtor.linhas = 1;
    p.botao(2)->click();
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
    // Expanded over an empty listing, neither output button shows.
    QVERIFY(!p.j->sbt_ResumosImprime->isVisible());
    QVERIFY(!p.j->sbt_ResumosExcel->isVisible());
    p.botao(2)->click();
    // Collapsed over an empty listing: only Incluir and Cancelar.
    QVERIFY(p.j->sbt_MovimentoIncluir->isEnabled());
    QVERIFY(p.j->sbt_MovimentoCancelar->isEnabled());
    for (QToolButton *b : {p.j->sbt_MovimentoEditar, p.j->sbt_MovimentoExcluir, p.j->sbt_MovimentoDuplica,
                           p.j->sbt_MovimentoImprimir, p.j->sbt_ExportaExcel, p.j->sbt_MovimentoGraficos})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
}

void TstPainelResumo::alturas_data()
{
    // Expected expanded height per summary row count, and whether focus stays on the kind button.
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("altura");
    QTest::addColumn<bool>("focoNoBotao");
    // One or two rows keep the compact 62 px; from three rows the grid grows (83 at 3, 405 at 20,
    // 424 at 21) and is capped at 462 from 22 rows on.
    QTest::newRow("1") << 1 << 62 << true;
    QTest::newRow("2") << 2 << 62 << false;
    QTest::newRow("3") << 3 << 83 << false;
    QTest::newRow("20") << 20 << 405 << false;
    QTest::newRow("21") << 21 << 424 << false;
    QTest::newRow("22") << 22 << 462 << false;
    QTest::newRow("500") << 500 << 462 << false;
}

void TstPainelResumo::alturas()
{
    QFETCH(int, linhas);
    Painel p;
    QVERIFY(p.abre());
    // Set after abre, so the listing's build used the default 3 rows and only the press on kind 2
    // uses this count.
    p.construtor.linhas = linhas;
    p.botao(2)->click();
    QTEST(p.j->dbg_Resumos->height(), "altura");
    QFETCH(bool, focoNoBotao);
    QCOMPARE(p.j->focusWidget() == p.botao(2), focoNoBotao);
    QCOMPARE(p.j->focusWidget() == p.j->dbg_Resumos, !focoNoBotao);
    p.botao(2)->click();
    // Collapsing always returns to 62, however tall the grid was.
    QCOMPARE(p.j->dbg_Resumos->height(), 62);
}

void TstPainelResumo::esc()
{
    Painel p;
    // Set before abre, so the build done by the listing has two rows.
    p.construtor.linhas = 2;
    QVERIFY(p.abre());
    // Two rows: Esc in the grid does nothing.
    QTest::keyClick(p.j->dbg_Resumos, Qt::Key_Escape);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("1"));
    // Three rows: Esc in the compact grid expands, in the expanded one
    // collapses, without a statement.
    p.construtor.linhas = 3;
    // Rebuilds the current kind with three rows so that Esc has a grid it can expand.
    p.j->btn_ResumoNaConsulta->click();
    // Snapshot proving that the Esc presses below expand and collapse without building; only the
    // press on kind 4 adds one.
    const int chamadas = p.construtor.chamadas;
    QTest::keyClick(p.j->dbg_Resumos, Qt::Key_Escape);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
    QTest::keyClick(p.j->dbg_Resumos, Qt::Key_Escape);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("1"));
    // Esc on a kind button clicks it; on the title bar it collapses.
    QTest::keyClick(p.botao(4), Qt::Key_Escape);
    QCOMPARE(p.c().TipoResumo, 4);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
    // Once expanded, kind 4's button is the title bar, and Esc there collapses the panel.
    QTest::keyClick(p.botao(4), Qt::Key_Escape);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("1"));
    QCOMPARE(p.construtor.chamadas, chamadas + 1);
    // Esc does not close the window.
    QVERIFY(p.j->isVisible());
}

void TstPainelResumo::navegador()
{
    Painel p;
    p.construtor.linhas = 4;
    QVERIFY(p.abre());
    ClientDataSet *listagem = p.t.m.dm->cds_MovimentoConsulta;
    // The listing's row is kept to show that navigating the expanded summary leaves it alone.
    const int linhaListagem = listagem->recNo();
    p.botao(1)->click();
    // Expanded: the navigator steps the summary, the grid follows.
    p.navegador("nbLast")->click();
    // Record numbers here are zero based: with four rows the last is 3, and the listing's first is
    // 0.
    QCOMPARE(p.resumos()->recNo(), 3);
    QCOMPARE(p.j->dbg_Resumos->currentIndex().row(), 3);
    p.navegador("nbPrior")->click();
    QCOMPARE(p.resumos()->recNo(), 2);
    QCOMPARE(listagem->recNo(), linhaListagem);
    // Collapsed: the listing again.
    p.botao(1)->click();
    p.navegador("nbFirst")->click();
    QCOMPARE(listagem->recNo(), 0);
    // The summary keeps the row it reached while expanded.
    QCOMPARE(p.resumos()->recNo(), 2);
}

void TstPainelResumo::saidasSoComOrdem_data()
{
    QTest::addColumn<int>("tipo");
    // One data row per kind, named by its number.
    for (int tipo = 1; tipo <= 18; ++tipo)
        QTest::addRow("%d", tipo) << tipo;
}

void TstPainelResumo::saidasSoComOrdem()
{
    QFETCH(int, tipo);
    Painel p;
    QVERIFY(p.abre());
    p.botao(tipo)->click();
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
    // The print and spreadsheet buttons show only for kinds that TipoSemOrdem does not mark as
    // unordered.
    QCOMPARE(p.j->sbt_ResumosImprime->isVisible(), !TipoSemOrdem(tipo));
    QCOMPARE(p.j->sbt_ResumosExcel->isVisible(), !TipoSemOrdem(tipo));
    // On expanding, the order name is the kind's indiceInicial from the button table.
    QCOMPARE(p.c().resumo.OrdemResumo, QString::fromUtf8(BotaoDoTipo(tipo).indiceInicial));
    const PosicaoExpandida x = PosicaoExpandidaDoTipo(tipo, QStringLiteral("P"));
    // A negative esquerda in the expanded table means the button keeps its compact x; the width
    // always comes from the expanded table.
    QCOMPARE(p.botao(tipo)->x(), x.esquerda < 0 ? BotaoDoTipo(tipo).esquerda : x.esquerda);
    QCOMPARE(p.botao(tipo)->width(), x.largura);
}

// Expanded, the print and spreadsheet buttons stand where "Resumos",
// "Filtros" and "  + -  " are: what is drawn there is theirs alone, the
// same with the face buttons as without them.
void TstPainelResumo::saidasCobremOsBotoesDasFaces()
{
    Painel p;
    QVERIFY(p.abre());
    // Waits until the window is on screen so that grab renders real pixels.
    QVERIFY(QTest::qWaitForWindowExposed(p.j));
    p.botao(1)->click();
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
    const QList<QPushButton *> faces{p.j->btn_ResumoNaConsulta, p.j->btn_Filtro, p.j->btn_MaisMenos};
    QRect saidas;
    for (QToolButton *s : {p.j->sbt_ResumosImprime, p.j->sbt_ResumosExcel}) {
        QVERIFY(s->isVisible());
        // The region under test is the union of both output buttons' rectangles.
        saidas |= s->geometry();
    }
    for (QPushButton *f : faces)
        if (f->isVisible())
            QVERIFY2(saidas.contains(f->geometry()), qPrintable(f->objectName()));
    QList<QPushButton *> visiveis;
    for (QPushButton *f : faces)
        if (f->isVisible())
            visiveis << f;
    // With no visible face, comparing the images would prove nothing.
    QVERIFY(!visiveis.isEmpty());
    // The same region is grabbed with the faces shown and hidden; equal images mean the faces draw
    // nothing visible there.
    const QImage com = p.j->grab(saidas).toImage();
    for (QPushButton *f : visiveis)
        f->hide();
    const QImage sem = p.j->grab(saidas).toImage();
    for (QPushButton *f : visiveis)
        f->show();
    QCOMPARE(com, sem);
}

void TstPainelResumo::falhaNaConstrucao()
{
    Painel p;
    QVERIFY(p.abre());
    // Set after abre, so the listing's build of kind 1 succeeded and only the press on kind 2
    // fails.
    p.construtor.falha = true;
    p.botao(2)->click();
    // The database's text in a message of type 64; the panel stays compact
    // with an empty summary, the cursor back.
    QCOMPARE(p.caixa.chamadas().size(), 1);
    QCOMPARE(p.caixa.chamadas().first().tipo, 64);
    QCOMPARE(p.caixa.chamadas().first().texto, QStringLiteral("Token unknown - line 1, column 8"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("1"));
    // The requested kind is already 2 even though the panel stayed compact and no kind counts as
    // built.
    QCOMPARE(p.c().TipoResumo, 2);
    QCOMPARE(p.c().UltimoTipoResumo, 0);
    QVERIFY(p.resumos()->isActive());
    QCOMPARE(p.resumos()->recordCount(), 0);
    QVERIFY(p.c().resumo.linhas.isEmpty());
    // A failure leaves the other kinds unlocked.
    QVERIFY(p.botao(1)->isEnabled());
    // Not counted as built: the same button tries again.
    p.construtor.falha = false;
    // UltimoTipoResumo is not 2, so this press builds again; tipos then holds the listing's build,
    // the failed one and this one.
    p.botao(2)->click();
    QCOMPARE(p.construtor.tipos, QList<int>({1, 2, 2}));
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
    // A successful retry adds no message.
    QCOMPARE(p.caixa.chamadas().size(), 1);
}

void TstPainelResumo::falhaNaListagem()
{
    Painel p;
    // Set before abre, so the build run by the listing fails.
    p.construtor.falha = true;
    QVERIFY(p.abre());
    // The listing shows; the summary's failure is told and leaves it empty.
    QVERIFY(p.c().quantidadeListada() > 0);
    QCOMPARE(p.caixa.chamadas().size(), 1);
    QCOMPARE(p.caixa.chamadas().first().tipo, 64);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(p.c().UltimoTipoResumo, 0);
    // The listing stays usable: its edit button is enabled despite the failed summary.
    QVERIFY(p.j->sbt_MovimentoEditar->isEnabled());
}

void TstPainelResumo::cliquesDeTitulo_data()
{
    // One row per language letter passed to abre; the expected strings are in that language.
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("primeiro");   // the first column's title, marked descending
    QTest::addColumn<QString>("descendente");
    QTest::addColumn<QString>("debito");     // the caption after a click on the debits
    QTest::newRow("P") << "P" << "DIA <" << "Resumo em Ordem Decrescente de Dia"
                       << "Resumo em Ordem Crescente de Valor de Débito";
    QTest::newRow("I") << "I" << "DAY <" << "Summary Day in Descending Order" << "Summary Debit Amount in Ascending Order";
    QTest::newRow("T") << "T" << "GIORNO <" << "Sommario Giorno in Ordine Decrescente"
                       << "Sommario Valore Debito in Ordine Crescente";
}

void TstPainelResumo::cliquesDeTitulo()
{
    QFETCH(QString, idioma);
    Painel p;
    // Five rows dated 01/03 to 05/03, so sorting descending puts 05/03/2024 first.
    p.construtor.linhas = 5;
    QVERIFY(p.abre(idioma));
    p.botao(1)->click();
    // The first column counts as ascending after the button: descending.
    p.cliqueTitulo(0);
    QTEST(p.titulo(0), "primeiro");
    QVERIFY(p.tituloNegrito(0));
    QTEST(p.j->dbg_Resumos->toolTip(), "descendente");
    QCOMPARE(p.c().resumo.legenda, p.j->dbg_Resumos->toolTip());
    // Both the order name and the dataset's index are DATORD_DESC: the day column sorts by the
    // yyyyMMdd field, not by the dd/MM/yyyy text.
    QCOMPARE(p.c().resumo.OrdemResumo, QStringLiteral("DATORD_DESC"));
    QCOMPARE(p.resumos()->indexName(), QStringLiteral("DATORD_DESC"));
    p.resumos()->first();
    QCOMPARE(p.resumos()->asString(QStringLiteral("DIAMESANO")), QStringLiteral("05/03/2024"));
    // The summary state reads the rows in the grid's order.
    QStringList grade, estado;
    // Walks the dataset in its current index order and collects DATORD.
    for (p.resumos()->first(); !p.resumos()->eof(); p.resumos()->next())
        grade << p.resumos()->asString(QStringLiteral("DATORD"));
    for (const LinhaResumo &l : LeLinhasResumo(p.resumos()))
        estado << l.DATORD;
    QStringList lido;
    for (const LinhaResumo &l : p.c().resumo.linhas)
        lido << l.DATORD;
    QCOMPARE(lido, estado);
    // The stored rows must follow the grid's order whenever there are any.
    QVERIFY(estado.isEmpty() || estado == grade);

    // Another column: ascending, the marks move.
    p.cliqueTitulo(1);
    QTEST(p.j->dbg_Resumos->toolTip(), "debito");
    QVERIFY(!p.titulo(0).contains(QLatin1Char('<')));
    QVERIFY(p.titulo(1).endsWith(QLatin1String(" >")));
    QVERIFY(!p.tituloNegrito(0));
    QVERIFY(p.tituloNegrito(1));
    QCOMPARE(p.c().resumo.OrdemResumo, QStringLiteral("DEBITO_ASC"));
    // A build puts the layout and the caption back.
    p.botao(1)->click();
    p.j->btn_ResumoNaConsulta->click();
    QCOMPARE(p.resumos()->indexName(), QString());
    QVERIFY(p.titulo(0).endsWith(QLatin1String(" >")));
    QCOMPARE(p.c().resumo.legenda, ResumosTexts::em(ResumosTexts::DicaInicial[0], idioma));
}

void TstPainelResumo::contaEDataNosTiposPorConta()
{
    Painel p;
    // Two accounts and a date that appears under both, so sorting by account alone or by date
    // alone would give a different order from account then date.
    p.construtor.dados = {{3, QStringLiteral("01/03/2024")}, {5, QStringLiteral("02/03/2024")},
                          {3, QStringLiteral("05/03/2024")}, {5, QStringLiteral("01/03/2024")}};
    QVERIFY(p.abre());
    // Kind 15 sorts by the account alone first; its index goes with its rows.
    p.botao(15)->click();
    p.cliqueTitulo(0);
    p.botao(15)->click();
    // Kind 11: account, then date, descending.
    p.botao(11)->click();
    p.cliqueTitulo(0);
    QCOMPARE(p.c().resumo.OrdemResumo, QStringLiteral("CONTA_DESC"));
    QCOMPARE(p.titulo(0), QStringLiteral("CONTA <"));
    QCOMPARE(p.j->dbg_Resumos->toolTip(), QStringLiteral("Resumo em Ordem Decrescente de Conta"));
    QStringList ordem;
    for (p.resumos()->first(); !p.resumos()->eof(); p.resumos()->next())
        ordem << QStringLiteral("%1 %2").arg(p.resumos()->asString(QStringLiteral("CONTA")),
                                             p.resumos()->asString(QStringLiteral("DATORD")));
    // Account 5 comes before 3, and within each account dates run descending: 20240302 before
    // 20240301, 20240305 before 20240301.
    QCOMPARE(ordem, QStringList({"5 20240302", "5 20240301", "3 20240305", "3 20240301"}));
}

void TstPainelResumo::semOrdemNosTiposDeSaldo()
{
    Painel p;
    QVERIFY(p.abre());
    // Kind 6 is one whose title clicks leave the caption, the titles, the index and the order name
    // unchanged.
    p.botao(6)->click();
    const QString dica = p.j->dbg_Resumos->toolTip();
    const QString titulo = p.titulo(0);
    p.cliqueTitulo(0);
    QCOMPARE(p.j->dbg_Resumos->toolTip(), dica);
    QCOMPARE(p.titulo(0), titulo);
    QCOMPARE(p.resumos()->indexName(), QString());
    QCOMPARE(p.c().resumo.OrdemResumo, QString());
}

void TstPainelResumo::colunasEmVistaAposCliques_data()
{
    QTest::addColumn<QString>("idioma");
    // The same check in each of the five languages, since translated titles change column widths.
    for (const char *idioma : {"P", "I", "E", "F", "T"})
        QTest::newRow(idioma) << QString::fromLatin1(idioma);
}

// Every kind with more rows than the expanded grid shows: after the build
// and after a click on each title (bold and marked, some kinds' widths set
// again) the last column still ends beside the scroll bar.
void TstPainelResumo::colunasEmVistaAposCliques()
{
    QFETCH(QString, idioma);
    Painel p;
    // 30 rows is past the 22 at which alturas finds the height capped, so the vertical scroll bar
    // should appear.
    p.construtor.linhas = 30;
    QVERIFY(p.abre(idioma));
    QTableView *g = p.j->dbg_Resumos;
    QHeaderView *titulos = g->horizontalHeader();
    // Collects every cut so that one run reports all kinds, columns and languages together instead
    // of stopping at the first.
    QStringList cortes;
    const auto confere = [&](int tipo, const QString &quando) {
        // Pending events are processed before anything is measured.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (!g->verticalScrollBar()->isVisible())
            cortes << QStringLiteral("kind %1 %2: no scroll bar").arg(tipo).arg(quando);
        int direita = 0;
        // Right edge is the largest position plus size among visible sections; one at 600 px that
        // is 120 px wide ends at 720, a cut in a 700 px viewport.
        for (int c = 0; c < titulos->count(); ++c)
            if (!titulos->isSectionHidden(c))
                direita = qMax(direita, titulos->sectionPosition(c) + titulos->sectionSize(c));
        if (direita > g->viewport()->width())
            cortes << QStringLiteral("kind %1 %2: %3 px wide in %4")
                          .arg(tipo)
                          .arg(quando)
                          .arg(direita)
                          .arg(g->viewport()->width());
    };
    for (int tipo = 1; tipo <= 18; ++tipo) {
        p.botao(tipo)->click();
        QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
        confere(tipo, QStringLiteral("built"));
        // Clicks each visible title in turn and measures after each click.
        for (int c = 0; c < titulos->count(); ++c)
            if (!titulos->isSectionHidden(c)) {
                p.cliqueTitulo(c);
                confere(tipo, QStringLiteral("after \"%1\"").arg(p.titulo(c)));
            }
        // Collapses again and measures the compact grid with the same rule.
        p.botao(tipo)->click();
        QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("1"));
        confere(tipo, QStringLiteral("compact"));
    }
    QVERIFY2(cortes.isEmpty(), qPrintable(cortes.join(QLatin1Char('\n'))));
}

void TstPainelResumo::dicasDasSaidas_data()
{
    QTest::addColumn<QString>("idioma");
    // Expected tooltips for the print and spreadsheet buttons in each language.
    QTest::addColumn<QString>("imprime");
    QTest::addColumn<QString>("excel");
    QTest::newRow("P") << "P" << "Imprime o resumo selecionado" << "Exporta para o Excel o resumo selecionado";
    QTest::newRow("I") << "I" << "Prints the selected summary" << "Export Excel the selected summary";
    QTest::newRow("E") << "E" << "Imprime el resumen seleccionado" << "Exporta a Excel el resumen seleccionado";
    QTest::newRow("F") << "F" << "Imprime le résumé sélectionné" << "Exporter vers Excel le sommaire sélectionné";
    QTest::newRow("T") << "T" << "Stampa sommario selezionato" << "Esporta in Excel sommario selezionato";
}

void TstPainelResumo::dicasDasSaidas()
{
    QFETCH(QString, idioma);
    Painel p;
    QVERIFY(p.abre(idioma));
    // Tooltips are checked while the panel is compact and the buttons are hidden, so they are set
    // whatever the state.
    QTEST(p.j->sbt_ResumosImprime->toolTip(), "imprime");
    QTEST(p.j->sbt_ResumosExcel->toolTip(), "excel");
    // The built kind's short caption is the language's.
    QCOMPARE(p.botao(1)->text(), ResumosTexts::em(ResumosTexts::LegendaCurta[0], idioma));
}

void TstPainelResumo::construtorDoPrograma()
{
    // The program's builder behind the panel: the kind counts as built
    // after a press, and the panel expands.
    Painel p;
    // contar false: the program's own builder runs behind the panel.
    QVERIFY(p.abre(QStringLiteral("P"), false));
    // The program's builder records kind 1 as built after the listing run.
    QCOMPARE(p.c().UltimoTipoResumo, 1);
    p.botao(3)->click();
    QCOMPARE(p.c().UltimoTipoResumo, 3);
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("2"));
    // No message box means the build succeeded.
    QVERIFY(p.caixa.chamadas().isEmpty());
    // Kind 3's first column is the year, ascending.
    QCOMPARE(p.titulo(0), QStringLiteral("ANO >"));
    p.botao(3)->click();
    QCOMPARE(p.c().EstadoGridResumo, QStringLiteral("1"));
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstPainelResumo)
#include "tst_painelresumo.moc"
