// The receipt register over the data module's receipts on a fresh database:
// showing, the texts of one language by object name, the sort by title
// clicks (markers, bold, the index made once and dropped by Sair), the
// editor's save through the window (checks in order, a refused store, the
// print after a save), upper-case inputs, finds through the message box,
// the print and delete of selected rows.

#include "janelateste.h"
#include "reciboteste.h"

#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/moneyedit.h"
#include "core/previarelatorio.h"
#include "platform/clientdataset.h"
#include "platform/report/report.h"
#include "receipts/frmreciboconsulta.h"
#include "receipts/recibo.h"
#include "receipts/relrecibo.h"
#include "tests/support/caixaqueativa.h"
#include "tests/support/cliquedata.h"
#include "tests/support/filtrosdatas.h"
#include "tests/support/regrasentrada.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace {

struct Janela : JanelaAtiva<TfrmReciboConsulta>
{
    Janela() : JanelaAtiva(new TfrmReciboConsulta, "register") {}
    QString titulo(int c) const { return f->ds_Recibo->headerData(c, Qt::Horizontal).toString(); }
    bool negrito(int c) const
    {
        return f->ds_Recibo->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    }
    QList<qint64> numerosNaGrade() const
    {
        QList<qint64> r;
        for (int i = 0; i < f->ds_Recibo->rowCount(); ++i)
            r << f->ds_Recibo->index(i, 0).data().toLongLong();
        return r;
    }
    void seleciona(const QList<int> &linhas)
    {
        f->dbg_ReciboConsulta->selectionModel()->clearSelection();
        for (int l : linhas)
            f->dbg_ReciboConsulta->selectionModel()->select(f->ds_Recibo->index(l, 0),
                                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

QStringList textos(const CaixaMensagemRoteirizada &caixa)
{
    return caixa.textos();
}

// The editor typed into as a user types: Save clicked with the mouse (the
// button takes no focus), a value typed over what its input holds.
struct Digitacao
{
    TfrmReciboConsulta *f;
    static QWidget *foco() { return QApplication::focusWidget(); }
    static void digita(const QString &texto) { QTest::keyClicks(foco(), texto); }
    // Keys typed one by one, each where the focus is when it is typed (a
    // key may move the focus, as the one that fills a words line does).
    static void digitaUmAUm(const QString &texto)
    {
        for (const QChar c : texto)
            QTest::keyClick(foco(), c.toLatin1());
    }
    void grava() const { QTest::mouseClick(f->sbt_ReciboGravar, Qt::LeftButton); }
    void cancela() const { QTest::mouseClick(f->sbt_ReciboCancelar, Qt::LeftButton); }
    void valor(const QString &texto) const
    {
        f->edt_ReciboValor->setFocus(Qt::MouseFocusReason);
        f->edt_ReciboValor->selectAll();
        digita(texto);
    }
    // The value typed and left with Tab, which asks for its words.
    void valorComTab(const QString &texto) const
    {
        valor(texto);
        QTest::keyClick(foco(), Qt::Key_Tab);
    }
    // Payer, purpose, city and issuer filled, the print question answered no.
    void preenche(const QString &texto) const
    {
        for (QLineEdit *e : {f->edt_ReciboRecebemosde, f->edt_ReciboReferentea, f->edt_ReciboCidade,
                             f->edt_ReciboEmitente})
            e->setText(texto);
        f->cbo_ImprimeSimNao->setFocus();
        QTest::keyClick(f->cbo_ImprimeSimNao, Qt::Key_N);
    }
    // The words lines in view and asking: the focus in the first, its
    // words selected whole.
    bool pedeExtenso(const QString &proposto) const
    {
        return f->edt_Amountof1->isVisible() && foco() == f->edt_Amountof1 && f->edt_Amountof1->text() == proposto
               && f->edt_Amountof1->selectedText() == proposto;
    }
    // A receipt of that amount saved with its words, typed into the lines
    // that Tab from the value brings up empty.
    bool gravaComExtenso(const QString &digitado, const QString &extenso) const
    {
        preenche(QStringLiteral("X"));
        valorComTab(digitado);
        if (!pedeExtenso(QString()))
            return false;
        digita(extenso);
        grava();
        return true;
    }
    // None of the words panel's parts in view.
    QStringList extensoVisto() const
    {
        QStringList vistos;
        for (QWidget *w : std::initializer_list<QWidget *>{f->lbl_Amountof, f->lbl_ToBePrint, f->edt_Amountof1,
                                                            f->edt_Amountof2, f->btn_AmountOfOk})
            if (w->isVisible())
                vistos << w->objectName();
        return vistos;
    }
};

// The stored receipts as "VALUE|WORDS OF THE FIRST LINE", by number.
QStringList valoresEExtensos(ReciboTeste &t)
{
    QStringList r;
    for (const QString &l : t.armazenados()) {
        const QStringList c = l.split(QLatin1Char('|'));
        r << QStringList{c.at(2), c.at(8)}.join(QLatin1Char('|'));
    }
    return r;
}

// What Save tells when it stops to ask for the words, by language.
QString pedidoDeExtenso(const QString &idioma)
{
    static const QHash<QString, QString> textos = {{QStringLiteral("I"), QStringLiteral("Fill ´The Amount of´")},
                                                   {QStringLiteral("E"), QStringLiteral("Rellene ´La cantidad de´")},
                                                   {QStringLiteral("F"), QStringLiteral("Remplir ´La Somme de´")},
                                                   {QStringLiteral("T"), QStringLiteral("Riempire ´La somma de´")}};
    return textos.value(idioma);
}

// A stored receipt as valoresEExtensos gives it, from the value as typed
// ("60,00") and its words.
QString valorEExtenso(const QString &digitado, const QString &extenso)
{
    return QString(digitado).replace(QLatin1Char(','), QLatin1Char('.')) + QLatin1Char('|') + extenso;
}

// The receipt under the cursor is the one of that number, clicked.
bool clicaRecibo(Janela &j, qint64 numero)
{
    const int linha = int(j.numerosNaGrade().indexOf(numero));
    if (linha < 0)
        return false;
    QTableView *g = j->dbg_ReciboConsulta;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(j->ds_Recibo->index(linha, 1)).center());
    return true;
}

} // namespace

class TstFrmReciboConsulta : public QObject
{
    Q_OBJECT

private slots:
    void init() { DefineVisualizacaoRelatorio({}); TfrmReciboConsulta::DefineImpressaoDireta({}); }
    void abreVazio();
    void textosEmIngles_data();
    void textosEmIngles();
    void ordenacaoPorTitulos();
    void valorInteiroNaGrade();
    void gravacaoVerificaEmOrdemEImprime();
    void gravacaoRecusadaNaoImprime();
    void maiusculasVenhaDeOndeVier();
    void pesquisaPelaJanela();
    void teclasDoEditor();
    void extensoFechadoNadaMostra_data();
    void extensoFechadoNadaMostra();
    void digitadoSubstituiOProposto_data();
    void digitadoSubstituiOProposto();
    void gravarNoValorPedeOExtenso_data();
    void gravarNoValorPedeOExtenso();
    void gravarSoComExtensoDoValor_data();
    void gravarSoComExtensoDoValor();
    void valorRedigitadoGravaDeUmaVez_data();
    void valorRedigitadoGravaDeUmaVez();
    void extensoSaiComOEditor_data();
    void extensoSaiComOEditor();
    void teclaApagadaNaoEscreveExtenso_data();
    void teclaApagadaNaoEscreveExtenso();
    void cliqueEmOutroCampoLevaAsTeclas_data();
    void cliqueEmOutroCampoLevaAsTeclas();
    void valorForaDoExtensoAvisado();
    void novoReciboSemObservacao_data();
    void novoReciboSemObservacao();
    void esquerdaSoContaAoSairDoValor_data();
    void esquerdaSoContaAoSairDoValor();
    void gravarPedeExtensoAvisa_data();
    void gravarPedeExtensoAvisa();
    void extensoSoParaSeuValor_data();
    void extensoSoParaSeuValor();
    void ultimoExtensoVoltaAoSeuValor_data();
    void ultimoExtensoVoltaAoSeuValor();
    void ultimoExtensoEOGravado();
    void imprimeEExcluiSelecionados();
    void impressaoDiretaRecusada();
    void extensoProprioVoltaAoSeuValor();
    void extensoProprioAntesDoUltimo();
    void edicaoCanceladaNaoPropoe();
    void pedidoAposCaixaSelecionaOProposto();
    void dataDigitadaNaoVaiAoProximo();
    void diaDigitadoAposGravar_data();
    void diaDigitadoAposGravar();
    void navegadorSelecionaALinhaAtual();
    void extensoCanceladoNaoPropoe_data();
    void extensoCanceladoNaoPropoe();
    void teclaDaLinhaCheiaVaiASegunda();
    void teclaNaLinhaCheiaGuardaASegunda_data();
    void teclaNaLinhaCheiaGuardaASegunda();
    void teclasComAltNaoDigitam_data();
    void teclasComAltNaoDigitam();
    void letraCompostaNaCaixaDeImpressao();
    void atalhoComAltDoBotao();
    void rodaNaoMudaDataNemCaixa();
};

void TstFrmReciboConsulta::abreVazio()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    Janela j;
    QAbstractItemModelTester tester(j->ds_Recibo, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(j->height(), 453);
    QVERIFY(j->sbt_ReciboIncluir->isEnabled());
    QVERIFY(j->sbt_ReciboSair->isEnabled());
    for (QToolButton *b : {j->sbt_ReciboEditar, j->sbt_ReciboExcluir, j->sbt_ReciboGravar, j->sbt_ReciboDuplica,
                           j->sbt_ReciboPesquisar, j->sbt_ReciboImprimir, j->sbt_ReciboVinculaImagens,
                           j->sbt_ImprimirRelatorioRecibo, j->sbt_ExportaExcel, j->sbt_ReciboCancelar})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!j->DuplicaRecibosSelecionados->isEnabled());
    QVERIFY(!j->DeletaRecibosSelecionados->isEnabled());
    QVERIFY(!j->EmiteRecibosSelecionados->isEnabled());
    QCOMPARE(j->dbg_ReciboConsulta->toolTip(), QStringLiteral("Ordem Decrescente de Número do Recibo"));
    // A double click on the empty grid edits nothing.
    j->sbt_ReciboEditarClick();
    QVERIFY(j->ModoRecibo.isEmpty());
    QVERIFY(!j->pg_ReciboCadastro->isVisible());
}

void TstFrmReciboConsulta::textosEmIngles_data()
{
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<bool>("dica");
    QTest::addColumn<QString>("texto");
    QTest::newRow("caption") << "frmReciboConsulta" << false << "Receipts";
    QTest::newRow("new") << "sbt_ReciboIncluir" << false << "New";
    QTest::newRow("excel keeps design") << "sbt_ExportaExcel" << false << "E&xcel";
    QTest::newRow("excel hint") << "sbt_ExportaExcel" << true << "Export to Excel";
    QTest::newRow("search hint") << "sbt_ReciboPesquisar" << true
        << "Search by Number, Date, Amount, Received from, For Payment of and City of registered receipts";
    QTest::newRow("images hint") << "sbt_ReciboVinculaImagens" << true << "Link up to 4 images at receipt";
    QTest::newRow("navigator first") << "nbFirst" << true << "First receipt";
    QTest::newRow("value label") << "lbl_ReciboValor" << false << "Amount $";
    QTest::newRow("issuer hint") << "edt_ReciboEmitente" << true << "Who is issuer the receipt";
    QTest::newRow("copies") << "lbl_QuantidadedeCopias" << false << "Number of Copies";
    QTest::newRow("amount of") << "lbl_Amountof" << false << "Amount of";
    QTest::newRow("OK hint") << "btn_AmountOfOk" << true << "Confirm the ´Amount of";
    QTest::newRow("find group") << "gb_ReciboPesquisa" << false
        << " Search by Number, Date, Amount, Received from, For Payment of, City or Issuer of registered receipts ";
    QTest::newRow("find by number") << "rb_ReciboPesquisaPorNumero" << false << "By Number";
    QTest::newRow("to") << "lbl_ValorInicialAValorFinal" << false << "to";
    QTest::newRow("find cancel hint") << "sbt_ReciboPesquisaCancelar" << true << "Exits the transaction per period screen";
    QTest::newRow("final value hint") << "edt_ReciboPesquisaPorValorFinal" << true << "Type the final amount to be searched";
}

void TstFrmReciboConsulta::textosEmIngles()
{
    QFETCH(QString, objeto);
    QFETCH(bool, dica);
    QFETCH(QString, texto);
    ReciboTeste t;
    QVERIFY(t.cria());
    IdiomaAtual = QStringLiteral("I");
    Janela j;
    QWidget *w = objeto == j->objectName() ? j.f.data() : j->findChild<QWidget *>(objeto);
    QVERIFY2(w, qPrintable(objeto));
    QString atual;
    if (dica)
        atual = w->toolTip();
    else if (w == j.f)
        atual = w->windowTitle();
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        atual = b->text();
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        atual = g->title();
    else if (auto *l = qobject_cast<QLabel *>(w))
        atual = l->text();
    QCOMPARE(atual, texto);
    // The grid, the popup and the print question in the same language.
    QCOMPARE(j.titulo(0), QStringLiteral("Nº <"));
    QCOMPARE(j.titulo(7), QStringLiteral("ISSUER"));
    QCOMPARE(j->DeletaRecibosSelecionados->text(), QStringLiteral("Delete Receipts Selected"));
    QCOMPARE(j->cbo_ImprimeSimNao->currentText(), QStringLiteral("NO"));
    QCOMPARE(j->dbg_ReciboConsulta->toolTip(), QStringLiteral("Number in Descending Order"));
}

void TstFrmReciboConsulta::ordenacaoPorTitulos()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 3), "30.00", "CARLA"));
    QVERIFY(t.recibo(2, QDate(2026, 1, 1), "10.00", "ANA", "A", "B", "C", QString(), "img"));
    QVERIFY(t.recibo(3, QDate(2026, 1, 2), "20.00", "BETO"));
    ClientDataSet *c = t.m.dm->cds_ReciboCadastro;
    {
        Janela j;
        QAbstractItemModelTester tester(j->ds_Recibo, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(j.numerosNaGrade(), (QList<qint64>{3, 2, 1}));
        QVERIFY(j.negrito(0));
        // The image cell shows its marker, not the letter.
        QCOMPARE(j->ds_Recibo->index(1, 1).data().toString(), QString());
        QVERIFY(j->ds_Recibo->index(1, 1).data(ModeloRecibos::PapelMarcador).toBool());
        QVERIFY(!j->ds_Recibo->index(0, 1).data(ModeloRecibos::PapelMarcador).toBool());

        j->dbg_ReciboConsultaTitleClick(0);
        QCOMPARE(j.numerosNaGrade(), (QList<qint64>{1, 2, 3}));
        QCOMPARE(j.titulo(0), QStringLiteral("Nº >"));
        QCOMPARE(j->dbg_ReciboConsulta->toolTip(), QStringLiteral("Ordem Crescente de Número do Recibo"));
        j->dbg_ReciboConsultaTitleClick(2);
        QCOMPARE(j.numerosNaGrade(), (QList<qint64>{2, 3, 1}));
        QCOMPARE(j.titulo(0), QStringLiteral("Nº"));
        QCOMPARE(j.titulo(2), QStringLiteral("DATA >"));
        QVERIFY(j.negrito(2));
        QVERIFY(!j.negrito(0));
        j->dbg_ReciboConsultaTitleClick(2);
        QCOMPARE(j.numerosNaGrade(), (QList<qint64>{1, 3, 2}));
        QCOMPARE(j.titulo(2), QStringLiteral("DATA <"));
        QVERIFY(c->hasIndex("REC_DATA_ASC"));
        QVERIFY(c->hasIndex("REC_DATA_DESC"));
        j->dbg_ReciboConsultaTitleClick(1);
        QCOMPARE(j.numerosNaGrade().first(), 3);  // without images first
        QCOMPARE(j.numerosNaGrade().last(), 2);
        j->dbg_ReciboConsultaTitleClick(0);  // after another column: descending
        QCOMPARE(j.numerosNaGrade(), (QList<qint64>{3, 2, 1}));
        QCOMPARE(j.titulo(0), QStringLiteral("Nº <"));
        QCOMPARE(j->OrdemRecibo, QStringLiteral("REC_SEQUEN_DESC"));
        j->sbt_ReciboSairClick();
        // Only the index of the last click is gone.
        QVERIFY(!c->hasIndex("REC_SEQUEN_DESC"));
        QVERIFY(c->hasIndex("REC_DATA_ASC"));
    }
    Janela j;
    QCOMPARE(j.numerosNaGrade(), (QList<qint64>{3, 2, 1}));
    QCOMPARE(j->dbg_ReciboConsulta->toolTip(), QStringLiteral("Ordem Decrescente de Número do Recibo"));
    QVERIFY(j->OrdemRecibo.isEmpty());
}

// The largest amount a receipt holds shows whole in its column, and every
// column stays in sight, the payer's name giving up the room.
void TstFrmReciboConsulta::valorInteiroNaGrade()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), QStringLiteral("250.00"), QStringLiteral("ANA")));
    QVERIFY(t.recibo(2, QDate(2026, 1, 2), QStringLiteral("999999999999.99"), QStringLiteral("BIA")));
    Janela j;
    QTableView *g = j->dbg_ReciboConsulta;
    const int coluna = int(Recibo::Campos().indexOf(QStringLiteral("REC_VALOR")));
    QString maior;
    for (int l = 0; l < g->model()->rowCount(); ++l)
        if (g->model()->index(l, coluna).data().toString().size() > maior.size())
            maior = g->model()->index(l, coluna).data().toString();
    QCOMPARE(maior, QStringLiteral("999.999.999.999,99"));
    QCoreApplication::processEvents();
    const QVariant f = g->model()->index(0, coluna).data(Qt::FontRole);
    const QFont fonte = f.isValid() ? qvariant_cast<QFont>(f).resolve(g->font()) : g->font();
    const int margem = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    QVERIFY2(QFontMetricsF(fonte).horizontalAdvance(maior) + 2 * margem + 1 <= g->columnWidth(coluna),
             qPrintable(QString::number(g->columnWidth(coluna))));
    const int ultima = Recibo::Colunas - 1;
    QVERIFY(g->columnViewportPosition(ultima) + g->columnWidth(ultima) <= g->viewport()->width());
}

void TstFrmReciboConsulta::gravacaoVerificaEmOrdemEImprime()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.contador(57));
    CaixaMensagemRoteirizada caixa;
    QList<QPair<QString, QString>> previas;
    DefineVisualizacaoRelatorio([&previas](Report &r, QWidget *) {
        r.prepare();
        const ReportPage p = r.pages().first();
        previas << qMakePair(p.find(QStringLiteral("qrl_Numero1"))->text.trimmed(), QuantidadeCopiasRecibo
                             + (p.find(QStringLiteral("qrs_Copia2")) ? QStringLiteral("+2") : QString()));
    });
    Janela j;
    j->sbt_ReciboIncluirClick();
    QCOMPARE(j->ModoRecibo, QStringLiteral("I"));
    QVERIFY(j->pg_ReciboCadastro->isVisible());
    QCOMPARE(j->dbg_ReciboConsulta->height(), TfrmReciboConsulta::AlturaGradeEditor);
    QCOMPARE(j->pg_ReciboCadastro->tabText(0), QStringLiteral("Inclui Recibo"));
    QCOMPARE(j->dtp_ReciboData->date(), ReciboTeste::hoje());
    // The checks one after the other, each with its field focused.
    const struct { QLineEdit *campo; const char *texto; } passos[] = {
        {j->edt_ReciboValor, "1234,56"}, {j->edt_ReciboRecebemosde, "ANA"}, {j->edt_ReciboReferentea, "LUZ"},
        {j->edt_ReciboCidade, "SANTOS"}, {j->edt_ReciboEmitente, "JOSE"}};
    const QStringList esperadas = {"Valor do Recibo Inválido", "Preencher o Campo\r´Recebemos de´",
                                   "Preencher o Campo ´Referente à´", "Preencher o Campo Cidade",
                                   "Preencher o Campo Emitente"};
    j->edt_ReciboRecebemosde->clear();
    for (int i = 0; i < 5; ++i) {
        caixa.limpa();
        QVERIFY(!j->sbt_ReciboGravarClick());
        QCOMPARE(textos(caixa), QStringList{esperadas.at(i)});
        QCOMPARE(QApplication::focusWidget(), passos[i].campo);
        passos[i].campo->setText(QLatin1String(passos[i].texto));
    }
    j->cbo_ImprimeSimNao->setEditText(QStringLiteral("SIM"));
    caixa.limpa();
    QVERIFY(j->sbt_ReciboGravarClick());
    QVERIFY(caixa.chamadas().isEmpty());
    QCOMPARE(t.numerosArmazenados(), QList<qint64>{58});
    QCOMPARE(j->edt_ReciboValor->text(), QStringLiteral("1.234,56"));
    QVERIFY(j->pn_QtdeCopiasRecibo->isVisible());
    QCOMPARE(j->ModoRecibo, QStringLiteral("I"));
    j->cb_QuantidadeCopias->setCurrentText(QStringLiteral("1"));
    j->sbt_ImprimeReciboClick();
    QCOMPARE(previas, (QList<QPair<QString, QString>>{{"58", "1"}}));
    QVERIFY(!j->pn_QtdeCopiasRecibo->isVisible());
    // Ready for the next receipt, still including.
    QCOMPARE(j->ModoRecibo, QStringLiteral("I"));
    QCOMPARE(j->edt_ReciboValor->text(), QStringLiteral("0,00"));
    QVERIFY(j->edt_ReciboRecebemosde->text().isEmpty());
    j->edt_ReciboValor->setText(QStringLiteral("2"));
    for (QLineEdit *e : {j->edt_ReciboRecebemosde, j->edt_ReciboReferentea, j->edt_ReciboCidade, j->edt_ReciboEmitente})
        e->setText(QStringLiteral("X"));
    j->cbo_ImprimeSimNao->setEditText(QStringLiteral("NÃO"));
    QVERIFY(j->sbt_ReciboGravarClick());
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{58, 59}));
    QCOMPARE(previas.size(), 1);
    j->sbt_ReciboCancelarClick();
    QVERIFY(j->ModoRecibo.isEmpty());
    QVERIFY(!j->pg_ReciboCadastro->isVisible());
    QVERIFY(j->sbt_ReciboEditar->isEnabled());
    QVERIFY(j->DuplicaRecibosSelecionados->isEnabled());
}

void TstFrmReciboConsulta::gravacaoRecusadaNaoImprime()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.contador(10));
    QVERIFY(t.recibo(11, ReciboTeste::hoje(), "5.00", "OUTRO"));
    CaixaMensagemRoteirizada caixa;
    int previas = 0;
    DefineVisualizacaoRelatorio([&previas](Report &, QWidget *) { ++previas; });
    Janela j;
    j->sbt_ReciboIncluirClick();
    j->edt_ReciboValor->setText(QStringLiteral("7,00"));
    for (QLineEdit *e : {j->edt_ReciboRecebemosde, j->edt_ReciboReferentea, j->edt_ReciboCidade, j->edt_ReciboEmitente})
        e->setText(QStringLiteral("NOVO"));
    j->cbo_ImprimeSimNao->setEditText(QStringLiteral("SIM"));
    QVERIFY(!j->sbt_ReciboGravarClick());
    QCOMPARE(t.m.mensagens.size(), 1);  // told by the data module
    QVERIFY(!j->pn_QtdeCopiasRecibo->isVisible());
    QCOMPARE(previas, 0);
    QCOMPARE(j->ModoRecibo, QStringLiteral("I"));
    QCOMPARE(j->edt_ReciboRecebemosde->text(), QStringLiteral("NOVO"));
    QCOMPARE(j->edt_ReciboValor->text(), QStringLiteral("7,00"));
    QCOMPARE(j.numerosNaGrade(), QList<qint64>{11});
    // The next save goes on with the next number.
    QVERIFY(j->sbt_ReciboGravarClick());
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{11, 12}));
    j->sbt_ImprimeReciboClick();
    QCOMPARE(previas, 1);
}

void TstFrmReciboConsulta::maiusculasVenhaDeOndeVier()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.m.executa(QStringLiteral("update PARAMETROS set CABECALHO = 'casa são joão'")));
    QVERIFY(Parametros(t.m.dm.get()).recarrega());
    Janela j;
    j->sbt_ReciboIncluirClick();
    QCOMPARE(j->edt_ReciboRecebemosde->text(), QStringLiteral("CASA SÃO JOÃO"));
    j->edt_ReciboCidade->setFocus();
    QTest::keyClicks(j->edt_ReciboCidade, QStringLiteral("rio"));
    QCOMPARE(j->edt_ReciboCidade->text(), QStringLiteral("RIO"));
    QApplication::clipboard()->setText(QStringLiteral("colado aqui"));
    j->edt_ReciboReferentea->paste();
    QCOMPARE(j->edt_ReciboReferentea->text(), QStringLiteral("COLADO AQUI"));
    j->edt_ReciboPesquisaPorCidade->setText(QStringLiteral("santos"));
    QCOMPARE(j->edt_ReciboPesquisaPorCidade->text(), QStringLiteral("SANTOS"));
    // The columns' widths.
    QCOMPARE(j->edt_ReciboRecebemosde->maxLength(), 160);
    QCOMPARE(j->edt_ReciboEmitente->maxLength(), 160);
    QCOMPARE(j->edt_ReciboCidade->maxLength(), 40);
    j->rt_ReciboObservacao->setPlainText(QString(50, QLatin1Char('x')));
    QCOMPARE(j->rt_ReciboObservacao->toPlainText().size(), 40);
}

void TstFrmReciboConsulta::pesquisaPelaJanela()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), "10.00", "ANA"));
    QVERIFY(t.recibo(2, QDate(2026, 1, 2), "20.00", "BIA"));
    CaixaMensagemRoteirizada caixa;
    Janela j;
    j->sbt_ReciboPesquisarClick();
    QVERIFY(j->gb_ReciboPesquisa->isVisible());
    QCOMPARE(j->gb_ReciboPesquisa->y(), 332);
    QVERIFY(!j->sbt_ReciboIncluir->isEnabled());
    QVERIFY(!j->edt_ReciboPesquisaPorNumero->isVisible());
    j->rb_ReciboPesquisaPorNumero->click();
    QVERIFY(j->edt_ReciboPesquisaPorNumero->isVisible());
    QTest::keyClicks(j->edt_ReciboPesquisaPorNumero, QStringLiteral("a1x"));
    QCOMPARE(j->edt_ReciboPesquisaPorNumero->text(), QStringLiteral("1"));
    QTest::keyClick(j->edt_ReciboPesquisaPorNumero, Qt::Key_Return);
    QCOMPARE(j->recibos()->asInteger("REC_SEQUEN"), 1);
    QVERIFY(caixa.chamadas().isEmpty());
    j->edt_ReciboPesquisaPorNumero->setText(QStringLiteral("99999999999"));
    j->sbt_ReciboPesquisaClick();
    QCOMPARE(textos(caixa), QStringList{"Número Não Encontrado"});
    // Value: final below initial warns, runs, and ends.
    caixa.limpa();
    j->rb_ReciboPesquisaPorValor->click();
    QVERIFY(j->lbl_ValorInicialAValorFinal->isVisible());
    j->edt_ReciboPesquisaPorValorInicial->setText(QStringLiteral("10"));
    j->edt_ReciboPesquisaPorValorFinal->setText(QStringLiteral("5"));
    j->sbt_ReciboPesquisaClick();
    QCOMPARE(textos(caixa), (QStringList{"Valor Final Menor\rque Valor Inicial", "Fim da Pesquisa"}));
    QCOMPARE(caixa.chamadas().first().tipo, 64);
    // One exact amount; the question is a Yes/No one.
    caixa.limpa();
    j->edt_ReciboPesquisaPorValorInicial->setText(QStringLiteral("20"));
    j->edt_ReciboPesquisaPorValorFinal->setText(QStringLiteral("0"));
    caixa.responde(RespostaNao);
    j->sbt_ReciboPesquisaClick();
    QCOMPARE(textos(caixa), QStringList{"Continua a Pesquisa ?"});
    QCOMPARE(caixa.chamadas().first().tipo, 36);
    QCOMPARE(j->edt_ReciboPesquisaPorValorFinal->text(), QStringLiteral("20,00"));
    QCOMPARE(j->recibos()->asInteger("REC_SEQUEN"), 2);
    QVERIFY(j->gb_ReciboPesquisa->isVisible());
    QTest::keyClick(j->edt_ReciboPesquisaPorValorFinal, Qt::Key_Escape);
    QVERIFY(!j->gb_ReciboPesquisa->isVisible());
    QCOMPARE(j->dbg_ReciboConsulta->height(), TfrmReciboConsulta::AlturaGrade);
    QVERIFY(j->sbt_ReciboIncluir->isEnabled());
}

void TstFrmReciboConsulta::teclasDoEditor()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), "10.00", "ANA", "LUZ", "RIO", "JOSE", "NOTA"));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("F");
    Janela j;
    j->dbg_ReciboConsulta->setFocus();
    QTest::keyClick(j->dbg_ReciboConsulta, Qt::Key_Return);
    QCOMPARE(j->ModoRecibo, QStringLiteral("A"));
    QCOMPARE(j->pg_ReciboCadastro->tabText(0), QStringLiteral("Changer Récépissé"));
    QCOMPARE(j->pg_ReciboCadastro->tabText(1), QStringLiteral("Commentaire*"));
    QCOMPARE(j->edt_ReciboValor->text(), QStringLiteral("10,00"));
    j->cbo_ImprimeSimNao->setFocus();
    QTest::keyClick(j->cbo_ImprimeSimNao, Qt::Key_O);
    QCOMPARE(j->cbo_ImprimeSimNao->currentText(), QStringLiteral("OUI"));
    QTest::keyClick(j->cbo_ImprimeSimNao, Qt::Key_X);
    QCOMPARE(j->cbo_ImprimeSimNao->currentText(), QStringLiteral("NON"));
    // Right arrow in the value moves on only from the end of the text.
    j->edt_ReciboValor->setFocus();
    j->edt_ReciboValor->setCursorPosition(1);
    QTest::keyClick(j->edt_ReciboValor, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), j->edt_ReciboValor);
    j->edt_ReciboValor->setCursorPosition(j->edt_ReciboValor->text().size() - 1);
    QTest::keyClick(j->edt_ReciboValor, Qt::Key_Right);
    // Leaving the value in French opens the "Amount of" lines: the first
    // line while they are empty, the OK button once they hold words.
    QCOMPARE(QApplication::focusWidget(), j->edt_Amountof1);
    QCOMPARE(j->height(), 510);
    QVERIFY(j->edt_Amountof1->isVisible());
    j->edt_Amountof1->setText(QStringLiteral("dix"));
    QCOMPARE(j->edt_Amountof1->text(), QStringLiteral("DIX"));
    j->btn_AmountOfOkClick();
    QCOMPARE(j->height(), 447);
    QVERIFY(!j->edt_Amountof1->isVisible());
    j->edt_ReciboValor->setFocus();
    j->edt_ReciboValor->setCursorPosition(j->edt_ReciboValor->text().size());
    QTest::keyClick(j->edt_ReciboValor, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), j->btn_AmountOfOk);
    // Left from the start of the first line is the OK button's action.
    j->edt_Amountof1->setFocus();
    j->edt_Amountof1->setCursorPosition(0);
    QTest::keyClick(j->edt_Amountof1, Qt::Key_Left);
    QCOMPARE(j->height(), 447);
    QCOMPARE(QApplication::focusWidget(), j->edt_ReciboRecebemosde);
    // Left arrow on the date never leaves it.
    j->dtp_ReciboData->setFocus();
    QTest::keyClick(j->dtp_ReciboData, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), j->dtp_ReciboData);
    QTest::keyClick(j->dtp_ReciboData, Qt::Key_Escape);
    QVERIFY(j->ModoRecibo.isEmpty());
    QVERIFY(!j->pg_ReciboCadastro->isVisible());
}

void TstFrmReciboConsulta::extensoFechadoNadaMostra_data()
{
    QTest::addColumn<QString>("fecha");
    QTest::newRow("OK") << "ok";
    QTest::newRow("cancel") << "cancela";
    QTest::newRow("save") << "grava";
}

// The "Amount of" lines opened by leaving the value and closed again, by
// their OK, by a cancel or by a save: none of them stays in sight, not
// even an edge of one along the window's bottom.
void TstFrmReciboConsulta::extensoFechadoNadaMostra()
{
    QFETCH(QString, fecha);
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), "10.00", "ANA", "LUZ", "RIO", "JOSE"));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("I");
    Janela j;
    j->sbt_ReciboEditarClick();
    j->edt_ReciboValor->setFocus();
    QTest::keyClick(j->edt_ReciboValor, Qt::Key_Tab);
    QCOMPARE(j->height(), 510);
    QVERIFY(j->edt_Amountof1->isVisible());
    if (fecha == QLatin1String("ok"))
        j->btn_AmountOfOkClick();
    else if (fecha == QLatin1String("cancela"))
        j->sbt_ReciboCancelarClick();
    else
        QVERIFY(j->sbt_ReciboGravarClick());
    QVERIFY(caixa.textos().isEmpty());
    QCOMPARE(j->height(), 447);
    QStringList vistos;
    for (QWidget *w : {static_cast<QWidget *>(j->lbl_Amountof), static_cast<QWidget *>(j->lbl_ToBePrint),
                       static_cast<QWidget *>(j->edt_Amountof1), static_cast<QWidget *>(j->edt_Amountof2),
                       static_cast<QWidget *>(j->btn_AmountOfOk)})
        if (w->isVisibleTo(j.f) && w->geometry().intersects(j->rect()))
            vistos << w->objectName();
    QVERIFY2(vistos.isEmpty(), qPrintable(vistos.join(QLatin1Char(' '))));
}

void TstFrmReciboConsulta::imprimeEExcluiSelecionados()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    for (int i = 1; i <= 5; ++i)
        QVERIFY(t.recibo(i, ReciboTeste::hoje(), "1.00", QStringLiteral("R%1").arg(i)));
    QStringList impressos;
    TfrmReciboConsulta::DefineImpressaoDireta([&impressos](Report &r) {
        impressos << r.pages().first().find(QStringLiteral("qrl_Numero1"))->text.trimmed();
        return true;
    });
    int previas = 0;
    DefineVisualizacaoRelatorio([&previas](Report &, QWidget *) { ++previas; });
    CaixaMensagemRoteirizada caixa;
    Janela j;
    j.seleciona({0, 2, 4});  // 5, 3, 1
    j->EmiteRecibosSelecionadosClick();
    QVERIFY(j->pn_QtdeCopiasRecibo->isVisible());
    j->sbt_ImprimeReciboClick();
    QCOMPARE(impressos, (QStringList{"5", "3", "1"}));
    QCOMPARE(previas, 0);
    QVERIFY(j->dbg_ReciboConsulta->selectionModel()->selectedRows().isEmpty());

    j.seleciona({1, 3});  // 4, 2
    caixa.responde(RespostaSim);
    j->DeletaRecibosSelecionadosClick();
    QCOMPARE(textos(caixa), QStringList{"Confirma a Exclusão \rdo(s) Registro(s) Selecionado(s) ?"});
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{1, 3, 5}));
    QCOMPARE(j.numerosNaGrade(), (QList<qint64>{5, 3, 1}));
    QVERIFY(j->DuplicaRecibosSelecionados->isEnabled());

    // Duplicate two selected: the last copy is current and selected.
    QVERIFY(t.contador(5));
    j.seleciona({0, 2});
    j->sbt_ReciboDuplicaClick();
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{1, 3, 5, 6, 7}));
    QCOMPARE(j->recibos()->asInteger("REC_SEQUEN"), 7);
    QCOMPARE(j->selecionados(), QList<qint64>{7});
    QVERIFY(j->ModoRecibo.isEmpty());

    // No on the question deletes nothing.
    caixa.responde(RespostaNao);
    j->sbt_ReciboExcluirClick();
    QCOMPARE(t.numerosArmazenados().size(), 5);
}

void TstFrmReciboConsulta::digitadoSubstituiOProposto_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("extenso1");
    QTest::addColumn<QString>("extenso2");
    QTest::newRow("English") << "I" << "ONE HUNDRED TEN" << "ONE HUNDRED TWENTY";
    QTest::newRow("French") << "F" << "CENT DIX" << "CENT VINGT";
}

// Three receipts typed one after the other through the window. The payer
// keeps the heading, selected whole as the program focuses it: a name typed
// there replaces it. The words lines come up empty for another amount than
// the last receipt's; for the same amount they hold its words, taken again
// by OK.
void TstFrmReciboConsulta::digitadoSubstituiOProposto()
{
    QFETCH(QString, idioma);
    QFETCH(QString, extenso1);
    QFETCH(QString, extenso2);
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.m.executa(QStringLiteral("update PARAMETROS set CABECALHO = 'VELMORA'")));
    QVERIFY(Parametros(t.m.dm.get()).recarrega());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const auto foco = [] { return QApplication::focusWidget(); };
    const auto digita = [&foco](const QString &texto) {
        QTest::keyClicks(foco(), texto);
    };
    // From the date to the value and out of it with Tab; the words lines
    // take what is typed, Enter to the second line and to OK.
    const auto valor = [&](const QString &texto, QWidget *esperado) {
        QCOMPARE(foco(), j->dtp_ReciboData);
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(foco(), j->edt_ReciboValor);
        digita(texto);
        QTest::keyClick(foco(), Qt::Key_Tab);
        QCOMPARE(foco(), esperado);
    };
    const auto extenso = [&](const QString &palavras) {
        digita(palavras);
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(foco(), j->edt_Amountof2);
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(foco(), j->btn_AmountOfOk);
    };
    // OK leads to the payer; the rest of the receipt and its save.
    const auto conclui = [&](const QString &recebemos) {
        QTest::keyClick(foco(), Qt::Key_Space);
        QCOMPARE(foco(), j->edt_ReciboRecebemosde);
        digita(recebemos);
        for (QLineEdit *e : {j->edt_ReciboReferentea, j->edt_ReciboCidade, j->edt_ReciboEmitente}) {
            QTest::keyClick(foco(), Qt::Key_Return);
            QCOMPARE(foco(), e);
            digita(QStringLiteral("X"));
        }
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(foco(), j->cbo_ImprimeSimNao);
        QTest::keyClick(foco(), Qt::Key_N);
        QTest::keyClick(foco(), Qt::Key_Return);
    };
    j->sbt_ReciboIncluir->click();
    valor(QStringLiteral("110,00"), j->edt_Amountof1);
    if (QTest::currentTestFailed())
        return;
    extenso(extenso1);
    if (QTest::currentTestFailed())
        return;
    conclui(QStringLiteral("WMD REC ONE"));
    if (QTest::currentTestFailed())
        return;
    valor(QStringLiteral("120,00"), j->edt_Amountof1);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(j->edt_Amountof1->text(), QString());
    extenso(extenso2);
    if (QTest::currentTestFailed())
        return;
    conclui(QStringLiteral("WMD REC TWO"));
    if (QTest::currentTestFailed())
        return;
    // The same value again: OK is focused and takes the words kept.
    valor(QStringLiteral("120,00"), j->btn_AmountOfOk);
    if (QTest::currentTestFailed())
        return;
    conclui(QStringLiteral("WMD REC THREE"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(caixa.textos().isEmpty());
    // The words and the payers stored, each receipt as typed.
    QStringList extensos, recebemos;
    for (const QString &r : t.armazenados()) {
        const QStringList c = r.split(QLatin1Char('|'));
        extensos << QStringList{c.at(2), c.at(8), c.at(9)}.join(QLatin1Char('|'));
        recebemos << c.at(3);
    }
    QCOMPARE(extensos, (QStringList{QStringLiteral("110.00|%1|").arg(extenso1), QStringLiteral("120.00|%1|").arg(extenso2),
                                    QStringLiteral("120.00|%1|").arg(extenso2)}));
    QCOMPARE(recebemos, (QStringList{"WMD REC ONE", "WMD REC TWO", "WMD REC THREE"}));
}

void TstFrmReciboConsulta::gravarNoValorPedeOExtenso_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("extenso1");
    QTest::addColumn<QString>("extenso2");
    QTest::addColumn<QString>("extenso3");
    QTest::newRow("English") << "I" << "ONE HUNDRED TEN" << "TWO HUNDRED FIFTY" << "NINE HUNDRED NINETY NINE";
    QTest::newRow("French") << "F" << "CENT DIX" << "DEUX CENT CINQUANTE" << "NEUF CENT QUATRE-VINGT-DIX-NEUF";
}

// Save clicked while the value just typed still has the focus (the button
// takes none): the value is left first, as Tab leaves it, and nothing is
// stored until the words were on show; Save tells why. So no receipt is stored with the
// words of another amount, new or edited, and the next receipt's date takes
// the keys typed into it.
void TstFrmReciboConsulta::gravarNoValorPedeOExtenso()
{
    QFETCH(QString, idioma);
    QFETCH(QString, extenso1);
    QFETCH(QString, extenso2);
    QFETCH(QString, extenso3);
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};

    // The first receipt, its words typed after Tab.
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    d.valor(QStringLiteral("110,00"));
    QCOMPARE(d.foco(), j->edt_ReciboValor);
    QTest::keyClick(d.foco(), Qt::Key_Tab);
    QVERIFY(d.pedeExtenso(QString()));
    d.digita(extenso1);
    d.grava();
    QCOMPARE(valoresEExtensos(t), QStringList{QStringLiteral("110.00|%1").arg(extenso1)});

    // A new receipt: Save from the value stores nothing, and asks for the words.
    QCOMPARE(d.foco(), j->dtp_ReciboData);
    d.preenche(QStringLiteral("Y"));
    d.valor(QStringLiteral("250,00"));
    QVERIFY(caixa.textos().isEmpty());
    d.grava();
    QCOMPARE(caixa.textos(), QStringList{pedidoDeExtenso(idioma)});
    QCOMPARE(valoresEExtensos(t).size(), 1);
    QCOMPARE(j->edt_ReciboValor->text(), QStringLiteral("250,00"));
    QVERIFY(d.pedeExtenso(QString()));
    d.digita(extenso2);
    d.grava();
    QCOMPARE(valoresEExtensos(t), (QStringList{QStringLiteral("110.00|%1").arg(extenso1),
                                               QStringLiteral("250.00|%1").arg(extenso2)}));
    // The next receipt's date takes the keys typed into it.
    QCOMPARE(d.foco(), j->dtp_ReciboData);
    QVERIFY(!j->edt_Amountof1->hasFocus());
    d.digita(QStringLiteral("15032024"));
    QCOMPARE(d.foco(), j->dtp_ReciboData);
    QCOMPARE(j->dtp_ReciboData->date(), QDate(2024, 3, 15));
    j->sbt_ReciboCancelarClick();

    // An edited receipt whose value changes, saved at once from the value.
    j->recibos()->first();
    QCOMPARE(j->recibos()->asString(QStringLiteral("REC_VALEX1")), extenso2);
    j->sbt_ReciboEditarClick();
    d.valor(QStringLiteral("999,00"));
    d.grava();
    QCOMPARE(caixa.textos(), QStringList(2, pedidoDeExtenso(idioma)));
    QCOMPARE(valoresEExtensos(t).at(1), QStringLiteral("250.00|%1").arg(extenso2));
    QVERIFY(d.pedeExtenso(QString()));
    d.digita(extenso3);
    d.grava();
    QCOMPARE(valoresEExtensos(t), (QStringList{QStringLiteral("110.00|%1").arg(extenso1),
                                               QStringLiteral("999.00|%1").arg(extenso3)}));

    // A value left with its words and entered again unchanged: Save stores
    // at once, and the words lines stay shut over the next receipt's date.
    j->sbt_ReciboIncluirClick();
    d.preenche(QStringLiteral("Z"));
    d.valorComTab(QStringLiteral("110,00"));
    QCOMPARE(d.foco(), j->edt_Amountof1);
    d.digita(extenso1);
    j->edt_ReciboValor->setFocus(Qt::MouseFocusReason);
    d.grava();
    QCOMPARE(valoresEExtensos(t).size(), 3);
    QCOMPARE(valoresEExtensos(t).at(2), QStringLiteral("110.00|%1").arg(extenso1));
    QCOMPARE(d.foco(), j->dtp_ReciboData);
    d.digita(QStringLiteral("16032024"));
    QCOMPARE(d.foco(), j->dtp_ReciboData);
    QCOMPARE(j->dtp_ReciboData->date(), QDate(2024, 3, 16));
    QCOMPARE(caixa.textos(), QStringList(2, pedidoDeExtenso(idioma)));
}

void TstFrmReciboConsulta::gravarSoComExtensoDoValor_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<QString>("extenso1");
    QTest::addColumn<QString>("extenso2");
    QTest::newRow("English, double click") << "I" << false << "ONE HUNDRED TEN" << "TWO HUNDRED FIFTY";
    QTest::newRow("English, after Tab") << "I" << true << "ONE HUNDRED TEN" << "TWO HUNDRED FIFTY";
    QTest::newRow("French, double click") << "F" << false << "CENT DIX" << "DEUX CENT CINQUANTE";
    QTest::newRow("French, after Tab") << "F" << true << "CENT DIX" << "DEUX CENT CINQUANTE";
}

// Two new receipts, each with a value typed and Save clicked twice, straight
// from the value or after Tab showed the words lines, untouched: neither
// click stores a receipt, the lines empty (no words for the first receipt,
// the first's not shown for the second's amount); each receipt is stored
// with the words typed for it.
void TstFrmReciboConsulta::gravarSoComExtensoDoValor()
{
    QFETCH(QString, idioma);
    QFETCH(bool, tab);
    QFETCH(QString, extenso1);
    QFETCH(QString, extenso2);
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    const struct { const char *valor; QString extenso; } recibos[] = {{"110,00", extenso1}, {"250,00", extenso2}};
    QStringList esperados;
    for (const auto &r : recibos) {
        QCOMPARE(d.foco(), j->dtp_ReciboData);
        d.preenche(QStringLiteral("X"));
        d.valor(QLatin1String(r.valor));
        if (tab) {
            QTest::keyClick(d.foco(), Qt::Key_Tab);
            QVERIFY(d.pedeExtenso(QString()));
        }
        d.grava();
        d.grava();
        QCOMPARE(caixa.textos(), QStringList(2, pedidoDeExtenso(idioma)));
        caixa.limpa();
        QCOMPARE(valoresEExtensos(t), esperados);
        QCOMPARE(j->edt_ReciboValor->text(), QLatin1String(r.valor));
        QVERIFY2(d.pedeExtenso(QString()), qPrintable(j->edt_Amountof1->text()));
        d.digita(r.extenso);
        d.grava();
        esperados << valorEExtenso(QLatin1String(r.valor), r.extenso);
        QCOMPARE(valoresEExtensos(t), esperados);
    }
    QVERIFY(caixa.textos().isEmpty());
}

void TstFrmReciboConsulta::valorRedigitadoGravaDeUmaVez_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("extenso");
    QTest::newRow("English") << "I" << "ONE HUNDRED TEN";
    QTest::newRow("French") << "F" << "CENT DIX";
}

// An edited receipt whose value is typed again unchanged keeps its stored
// words for it: one Save stores, and the editor closes with no words lines
// in view.
void TstFrmReciboConsulta::valorRedigitadoGravaDeUmaVez()
{
    QFETCH(QString, idioma);
    QFETCH(QString, extenso);
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), "110.00", "ANA", "LUZ", "RIO", "JOSE", QString(), QByteArray(), extenso));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboEditar->click();
    j->edt_ReciboRecebemosde->setText(QStringLiteral("BIA"));
    d.valor(QStringLiteral("110,00"));
    d.grava();
    QVERIFY(j->ModoRecibo.isEmpty());
    QCOMPARE(t.armazenados().first().section(QLatin1Char('|'), 3, 3), QStringLiteral("BIA"));
    QCOMPARE(valoresEExtensos(t), QStringList{QStringLiteral("110.00|%1").arg(extenso)});
    QCOMPARE(j->height(), 447);
    QCOMPARE(d.extensoVisto(), QStringList());
    QVERIFY(caixa.textos().isEmpty());
}

void TstFrmReciboConsulta::extensoSaiComOEditor_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("grava");
    QTest::addColumn<QString>("extenso10");
    QTest::addColumn<QString>("extenso20");
    QTest::newRow("English, saved") << "I" << true << "TEN" << "TWENTY";
    QTest::newRow("English, cancelled") << "I" << false << "TEN" << "TWENTY";
    QTest::newRow("French, saved") << "F" << true << "DIX" << "VINGT";
    QTest::newRow("French, cancelled") << "F" << false << "DIX" << "VINGT";
}

// An edit closed by Save or Cancel while the focus is in its value: the
// words lines do not come up under the closed editor and take no keys; the
// next new receipt of the amount saved proposes the words saved, not keys
// typed since, and after a Cancel nothing is proposed.
void TstFrmReciboConsulta::extensoSaiComOEditor()
{
    QFETCH(QString, idioma);
    QFETCH(bool, grava);
    QFETCH(QString, extenso10);
    QFETCH(QString, extenso20);
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), "10.00", "ANA", "LUZ", "RIO", "JOSE", QString(), QByteArray(), extenso10));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboEditar->click();
    d.valor(QStringLiteral("20,00"));
    if (grava) {
        QTest::keyClick(d.foco(), Qt::Key_Tab);
        QVERIFY(d.pedeExtenso(QString()));
        d.digita(extenso20);
        j->edt_ReciboValor->setFocus(Qt::MouseFocusReason);
        d.grava();
    } else {
        QCOMPARE(d.foco(), j->edt_ReciboValor);
        d.cancela();
    }
    const QString esperado = grava ? extenso20 : extenso10;
    const QString armazenado = grava ? QStringLiteral("20,00") : QStringLiteral("10,00");
    QCOMPARE(valoresEExtensos(t), QStringList{valorEExtenso(armazenado, esperado)});
    QVERIFY(j->ModoRecibo.isEmpty());
    QCOMPARE(j->height(), 447);
    QCOMPARE(d.extensoVisto(), QStringList());
    QCOMPARE(d.foco(), j->dbg_ReciboConsulta);
    d.digita(QStringLiteral("ABC"));
    j->sbt_ReciboIncluir->click();
    d.valorComTab(armazenado);
    if (grava) {
        QCOMPARE(d.foco(), j->btn_AmountOfOk);
        QCOMPARE(j->edt_Amountof1->text(), esperado);
    } else {
        // Words an edit only showed are no proposal.
        QVERIFY2(d.pedeExtenso(QString()), qPrintable(j->edt_Amountof1->text()));
    }
    QVERIFY(caixa.textos().isEmpty());
}

void TstFrmReciboConsulta::teclaApagadaNaoEscreveExtenso_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("edita");    // the stored receipt edited, its value changed; else a new receipt
    QTest::addColumn<bool>("segunda");  // the key typed in the second line, after a click; else End in the first
    QTest::addColumn<QString>("antes");     // the stored receipt: value and words
    QTest::addColumn<QString>("extAntes");
    QTest::addColumn<QString>("valor");     // the amount typed, and the words then written for it
    QTest::addColumn<QString>("extenso");
    QTest::newRow("Italian, new, second line") << "T" << false << true << "250.00" << "DUECENTOCINQUANTA DOLLARI"
                                               << "60,00" << "SESSANTA DOLLARI";
    QTest::newRow("French, new, first line") << "F" << false << false << "250.00" << "DEUX CENT CINQUANTE DOLLARS"
                                             << "75,00" << "SOIXANTE-QUINZE DOLLARS";
    QTest::newRow("English, edited") << "I" << true << false << "95.00" << "NINETY-FIVE DOLLARS" << "99,00"
                                     << "NINETY-NINE DOLLARS";
}

// A key typed into the words lines and erased leaves them as the program
// showed them (empty, the words they held being another amount's): not
// written for the amount, so Save stores nothing and asks for them; words
// then typed are stored.
void TstFrmReciboConsulta::teclaApagadaNaoEscreveExtenso()
{
    QFETCH(QString, idioma);
    QFETCH(bool, edita);
    QFETCH(bool, segunda);
    QFETCH(QString, antes);
    QFETCH(QString, extAntes);
    QFETCH(QString, valor);
    QFETCH(QString, extenso);
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), antes, "ANA", "LUZ", "RIO", "JOSE", QString(), QByteArray(), extAntes));
    QVERIFY(t.contador(1));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    if (edita) {
        j->sbt_ReciboEditar->click();
    } else {
        // The stored receipt's words come into the lines, as after saving it.
        j->sbt_ReciboEditar->click();
        d.cancela();
        j->sbt_ReciboIncluir->click();
        d.preenche(QStringLiteral("X"));
    }
    d.valorComTab(valor);
    QVERIFY(d.pedeExtenso(QString()));
    QLineEdit *linha = j->edt_Amountof1;
    if (segunda) {
        linha = j->edt_Amountof2;
        QTest::mouseClick(linha, Qt::LeftButton);
        QCOMPARE(d.foco(), linha);
    } else {
        QTest::keyClick(linha, Qt::Key_End);
    }
    QTest::keyClick(linha, Qt::Key_X);
    QTest::keyClick(linha, Qt::Key_Backspace);
    QCOMPARE(j->edt_Amountof1->text() + j->edt_Amountof2->text(), QString());
    d.grava();
    QCOMPARE(caixa.textos(), QStringList{pedidoDeExtenso(idioma)});
    QCOMPARE(valoresEExtensos(t), QStringList{antes + QLatin1Char('|') + extAntes});
    QVERIFY2(d.pedeExtenso(QString()), qPrintable(d.foco() ? d.foco()->objectName() : QString()));
    d.digita(extenso);
    d.grava();
    const QString gravado = valorEExtenso(valor, extenso);
    const QStringList esperados =
        edita ? QStringList{gravado} : QStringList{antes + QLatin1Char('|') + extAntes, gravado};
    QCOMPARE(caixa.textos(), QStringList{pedidoDeExtenso(idioma)});
    QVERIFY(t.m.mensagens.isEmpty());
    QCOMPARE(valoresEExtensos(t), esperados);
}

void TstFrmReciboConsulta::cliqueEmOutroCampoLevaAsTeclas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("referente");
    QTest::addColumn<QString>("extenso");
    QTest::newRow("Spanish") << "E" << "300,00" << "XYZPOR" << "TRESCIENTOS DOLARES";
    QTest::newRow("Italian") << "T" << "250,00" << "AFFITTO" << "DUECENTOCINQUANTA DOLLARI";
}

// The value left by a click on another field of the editor: the words
// lines come into view, and the keys typed next go into the field clicked,
// not into the words. Save then asks for the words, and stores them.
void TstFrmReciboConsulta::cliqueEmOutroCampoLevaAsTeclas()
{
    QFETCH(QString, idioma);
    QFETCH(QString, valor);
    QFETCH(QString, referente);
    QFETCH(QString, extenso);
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    j->edt_ReciboReferentea->clear();
    d.valor(valor);
    QTest::mouseClick(j->edt_ReciboReferentea, Qt::LeftButton);
    QCOMPARE(d.foco(), j->edt_ReciboReferentea);
    QVERIFY(j->edt_Amountof1->isVisible());
    d.digita(referente);
    QCOMPARE(j->edt_ReciboReferentea->text(), referente);
    QVERIFY(j->edt_Amountof1->text().isEmpty());
    QCOMPARE(d.foco(), j->edt_ReciboReferentea);
    d.grava();
    QCOMPARE(caixa.textos(), QStringList{pedidoDeExtenso(idioma)});
    QCOMPARE(valoresEExtensos(t), QStringList());
    QVERIFY(d.pedeExtenso(QString()));
    d.digita(extenso);
    d.grava();
    QCOMPARE(valoresEExtensos(t), QStringList{valorEExtenso(valor, extenso)});
    QCOMPARE(t.armazenados().first().section(QLatin1Char('|'), 4, 4), referente);
    QCOMPARE(caixa.textos(), QStringList{pedidoDeExtenso(idioma)});
}

// Portuguese: the words are written by the program up to 999.999,99. An
// amount past that is stored with no words, and the user is told when the
// value is left, or at Save when it is saved straight from the value; one
// within it is stored with its words and no warning.
void TstFrmReciboConsulta::valorForaDoExtensoAvisado()
{
    const QString aviso = QStringLiteral("O valor está fora do intervalo permitido.\nO número deve ser maior ou igual a "
                                         "zero e menor que 999.999,99. Se não for corrigido o número não será escrito "
                                         "por extenso.");
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("P");
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    d.valor(QStringLiteral("1000000"));
    QVERIFY(caixa.textos().isEmpty());
    QTest::keyClick(d.foco(), Qt::Key_Tab);
    // Told once the focus is in the next field, entered as Tab enters it.
    QTRY_COMPARE(caixa.textos(), QStringList{aviso});
    QCOMPARE(d.foco(), j->edt_ReciboRecebemosde);
    QCOMPARE(j->edt_ReciboRecebemosde->selectedText(), QStringLiteral("X"));
    d.grava();
    QCOMPARE(caixa.textos(), QStringList{aviso});
    QCOMPARE(valoresEExtensos(t), QStringList{QStringLiteral("1000000.00|")});

    // Within the range: its words, no warning.
    caixa.limpa();
    d.preenche(QStringLiteral("X"));
    d.valorComTab(QStringLiteral("999999,99"));
    QCoreApplication::processEvents();
    d.grava();
    QCOMPARE(caixa.textos(), QStringList());
    const QString palavras = Recibo::ExtensoArmazenado(Money::fromCents(99999999)).first;
    QVERIFY(palavras.startsWith(QLatin1String("Novecentos e Noventa e Nove Mil")));
    QCOMPARE(valoresEExtensos(t).at(1).section(QLatin1Char('|'), 1).toUpper(), palavras.toUpper());

    // Saved straight from the value: told once, at Save.
    d.preenche(QStringLiteral("X"));
    d.valor(QStringLiteral("987654321999,99"));
    d.grava();
    QCOMPARE(caixa.textos(), QStringList{aviso});
    QCOMPARE(valoresEExtensos(t).size(), 3);
    QCOMPARE(valoresEExtensos(t).at(2), QStringLiteral("987654321999.99|"));
}

void TstFrmReciboConsulta::novoReciboSemObservacao_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("antes");  // the receipt given the note: "edita", "inclui", or "imprime" (new and printed)
    QTest::newRow("Spanish, edited") << "E" << "edita";
    QTest::newRow("Spanish, new") << "E" << "inclui";
    QTest::newRow("Portuguese, new and printed") << "P" << "imprime";
}

// A receipt saved with a note, edited or new (and printed after the save):
// the new receipt that follows, by Include or prepared after the save,
// starts with no note and is stored with none, and so is the next.
void TstFrmReciboConsulta::novoReciboSemObservacao()
{
    QFETCH(QString, idioma);
    QFETCH(QString, antes);
    const QString nota = QStringLiteral("OBS DEL RECIBO A");
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), "5.00", "ANA", "LUZ", "RIO", "JOSE", QString(), QByteArray(), "CINCO"));
    QVERIFY(t.contador(1));
    CaixaMensagemRoteirizada caixa;
    DefineVisualizacaoRelatorio([](Report &, QWidget *) {});
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    // Only the first tab filled: outside Portuguese with words typed after Tab.
    const auto primeiraAba = [&](const QString &valor) {
        d.preenche(QStringLiteral("X"));
        d.valor(valor);
        if (idioma != QLatin1String("P")) {
            QTest::keyClick(d.foco(), Qt::Key_Tab);
            d.digita(QStringLiteral("PALABRAS DE ") + valor);
        }
    };
    const auto anota = [&] {
        j->pg_ReciboCadastro->setCurrentIndex(1);
        j->rt_ReciboObservacao->setFocus();
        QTest::keyClicks(j->rt_ReciboObservacao, nota.toLower());
        j->pg_ReciboCadastro->setCurrentIndex(0);
    };
    if (antes == QLatin1String("edita")) {
        j->sbt_ReciboEditar->click();
        anota();
        d.grava();
        QVERIFY(j->ModoRecibo.isEmpty());
        j->sbt_ReciboIncluir->click();
    } else {
        j->sbt_ReciboIncluir->click();
        primeiraAba(QStringLiteral("7,00"));
        anota();
        if (antes == QLatin1String("imprime"))
            j->cbo_ImprimeSimNao->setEditText(QStringLiteral("SIM"));
        d.grava();
        if (antes == QLatin1String("imprime")) {
            QVERIFY(j->pn_QtdeCopiasRecibo->isVisible());
            j->sbt_ImprimeReciboClick();
        }
    }
    for (const QString &valor : {QStringLiteral("20,00"), QStringLiteral("21,00")}) {
        QCOMPARE(j->ModoRecibo, QStringLiteral("I"));
        QCOMPARE(j->rt_ReciboObservacao->toPlainText(), QString());
        primeiraAba(valor);
        d.grava();
    }
    QStringList notas;
    for (const QString &r : t.armazenados())
        notas << r.section(QLatin1Char('|'), 7, 7);
    const QStringList esperadas =
        antes == QLatin1String("edita") ? QStringList{nota, QString(), QString()}
                                        : QStringList{QString(), nota, QString(), QString()};
    QCOMPARE(notas, esperadas);
    QVERIFY2(caixa.textos().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
}

void TstFrmReciboConsulta::esquerdaSoContaAoSairDoValor_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("saida");  // how the value is left: "tab", "clique" on the purpose, "esquerda" from its start
    QTest::newRow("Italian, Tab") << "T" << "tab";
    QTest::newRow("Spanish, click on the purpose") << "E" << "clique";
    QTest::newRow("Italian, Left from the start") << "T" << "esquerda";
}

// "15" typed and the Left arrow moving the caret inside it, then End: the
// value left by Tab brings the words lines with the focus in the first, by
// a click on another field the lines with the focus kept in the field
// clicked. Only the Left arrow that itself leaves the value skips the
// words. On a new receipt afterwards "14" Tab brings the lines again.
void TstFrmReciboConsulta::esquerdaSoContaAoSairDoValor()
{
    QFETCH(QString, idioma);
    QFETCH(QString, saida);
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    d.valor(QStringLiteral("15"));
    QTest::keyClick(d.foco(), Qt::Key_Left);
    QCOMPARE(d.foco(), j->edt_ReciboValor);
    QCOMPARE(j->edt_ReciboValor->cursorPosition(), 1);
    if (saida == QLatin1String("esquerda")) {
        QTest::keyClick(d.foco(), Qt::Key_Home);
        QTest::keyClick(d.foco(), Qt::Key_Left);
        QCOMPARE(d.foco(), j->dtp_ReciboData);
        QCOMPARE(d.extensoVisto(), QStringList());
    } else {
        QTest::keyClick(d.foco(), Qt::Key_End);
        if (saida == QLatin1String("tab")) {
            QTest::keyClick(d.foco(), Qt::Key_Tab);
            QVERIFY(d.pedeExtenso(QString()));
        } else {
            QTest::mouseClick(j->edt_ReciboReferentea, Qt::LeftButton);
            QCOMPARE(d.foco(), j->edt_ReciboReferentea);
            QVERIFY(j->edt_Amountof1->isVisible());
        }
    }
    QCOMPARE(j->edt_ReciboRecebemosde->text(), QStringLiteral("X"));
    d.cancela();
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    d.valorComTab(QStringLiteral("14"));
    QVERIFY(d.pedeExtenso(QString()));
    QVERIFY(caixa.textos().isEmpty());
}

void TstFrmReciboConsulta::gravarPedeExtensoAvisa_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("extenso");
    QTest::newRow("English") << "I" << "Attention" << "Fill ´The Amount of´" << "TWENTY DOLLARS";
    QTest::newRow("Spanish") << "E" << "Atención" << "Rellene ´La cantidad de´" << "VEINTE DOLARES";
    QTest::newRow("French") << "F" << "Attention" << "Remplir ´La Somme de´" << "VINGT DOLLARS";
    QTest::newRow("Italian") << "T" << "Attenzione" << "Riempire ´La somma de´" << "VENTI DOLLARI";
}

// An edited receipt whose value changed, its words lines shown and left as
// they were: each Save stops with the message for the words, as every
// check of Save does, the focus then in the first line, and stores nothing;
// the words typed there are stored.
void TstFrmReciboConsulta::gravarPedeExtensoAvisa()
{
    QFETCH(QString, idioma);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QFETCH(QString, extenso);
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), "10.00", "ANA", "LUZ", "RIO", "JOSE", QString(), QByteArray(), "DIEZ"));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboEditar->click();
    d.valorComTab(QStringLiteral("20,00"));
    QVERIFY(j->edt_Amountof1->isVisible());
    for (int clique = 1; clique <= 2; ++clique) {
        d.grava();
        QCOMPARE(caixa.chamadas().size(), clique);
        const ChamadaCaixaMensagem &c = caixa.chamadas().last();
        QCOMPARE(c.texto, texto);
        QCOMPARE(c.titulo, titulo);
        QCOMPARE(c.tipo, 64);
        QCOMPARE(d.foco(), j->edt_Amountof1);
        QCOMPARE(j->ModoRecibo, QStringLiteral("A"));
        QCOMPARE(valoresEExtensos(t), QStringList{QStringLiteral("10.00|DIEZ")});
    }
    d.digita(extenso);
    d.grava();
    QCOMPARE(caixa.chamadas().size(), 2);
    QCOMPARE(valoresEExtensos(t), QStringList{valorEExtenso(QStringLiteral("20,00"), extenso)});
}

void TstFrmReciboConsulta::extensoSoParaSeuValor_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("valor1");
    QTest::addColumn<QString>("extenso1");
    QTest::addColumn<QString>("valor2");
    QTest::newRow("English, another amount") << "I" << "50,00" << "FIFTY DOLLARS" << "75,00";
    QTest::newRow("English, the same amount") << "I" << "50,00" << "FIFTY DOLLARS" << "50,00";
    QTest::newRow("Spanish, another amount") << "E" << "10,00" << "DIEZ EXACTOS" << "20,00";
    QTest::newRow("Italian, another amount") << "T" << "1600,80" << "MILLESEICENTO/80" << "50,00";
}

// A receipt saved with its words, then the next one's value left with Tab:
// for another amount the words lines come up empty, and OK and Save store
// the new receipt without the first's words; for the same amount they
// hold the first's words, with OK focused to take them again.
void TstFrmReciboConsulta::extensoSoParaSeuValor()
{
    QFETCH(QString, idioma);
    QFETCH(QString, valor1);
    QFETCH(QString, extenso1);
    QFETCH(QString, valor2);
    const bool mesmoValor = valor1 == valor2;
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    QVERIFY(d.gravaComExtenso(valor1, extenso1));
    QCOMPARE(valoresEExtensos(t), QStringList{valorEExtenso(valor1, extenso1)});

    // The next receipt, prepared after the save.
    d.preenche(QStringLiteral("Y"));
    d.valorComTab(valor2);
    if (mesmoValor) {
        QCOMPARE(d.foco(), j->btn_AmountOfOk);
        QCOMPARE(j->edt_Amountof1->text(), extenso1);
    } else {
        QVERIFY2(d.pedeExtenso(QString()), qPrintable(j->edt_Amountof1->text()));
        QCOMPARE(j->edt_Amountof2->text(), QString());
    }
    QTest::mouseClick(j->btn_AmountOfOk, Qt::LeftButton);
    QCOMPARE(d.foco(), j->edt_ReciboRecebemosde);
    d.grava();
    QCOMPARE(valoresEExtensos(t), (QStringList{valorEExtenso(valor1, extenso1),
                                               valorEExtenso(valor2, mesmoValor ? extenso1 : QString())}));
    QVERIFY(caixa.textos().isEmpty());
}

void TstFrmReciboConsulta::ultimoExtensoVoltaAoSeuValor_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("valor1");
    QTest::addColumn<QString>("extenso1");
    QTest::addColumn<QString>("outro");
    QTest::addColumn<bool>("cancela"); // the other amount's receipt cancelled; else its value typed again
    QTest::newRow("English, after a cancel") << "I" << "50,00" << "FIFTY DOLLARS" << "75,00" << true;
    QTest::newRow("Spanish, after a cancel") << "E" << "100,00" << "CIEN" << "250,00" << true;
    QTest::newRow("French, the value changed back") << "F" << "250,00" << "DEUX CENT CINQUANTE" << "100,00" << false;
}

// The last words written stay with their amount while lines are emptied
// for another one: a receipt of that amount gets them again, and OK and
// Save store them.
void TstFrmReciboConsulta::ultimoExtensoVoltaAoSeuValor()
{
    QFETCH(QString, idioma);
    QFETCH(QString, valor1);
    QFETCH(QString, extenso1);
    QFETCH(QString, outro);
    QFETCH(bool, cancela);
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    QVERIFY(d.gravaComExtenso(valor1, extenso1));
    QCOMPARE(valoresEExtensos(t), QStringList{valorEExtenso(valor1, extenso1)});

    // Another amount: empty lines, nothing typed.
    d.preenche(QStringLiteral("Y"));
    d.valorComTab(outro);
    QVERIFY2(d.pedeExtenso(QString()), qPrintable(j->edt_Amountof1->text()));
    if (cancela) {
        d.cancela();
        j->sbt_ReciboIncluir->click();
        d.preenche(QStringLiteral("Y"));
    }
    // The first amount again: its words are proposed, OK focused.
    d.valorComTab(valor1);
    QCOMPARE(j->edt_Amountof1->text(), extenso1);
    QCOMPARE(d.foco(), j->btn_AmountOfOk);
    QTest::mouseClick(j->btn_AmountOfOk, Qt::LeftButton);
    d.grava();
    QCOMPARE(valoresEExtensos(t), (QStringList{valorEExtenso(valor1, extenso1), valorEExtenso(valor1, extenso1)}));
    QVERIFY(caixa.textos().isEmpty());
}

// Words stored with a saved receipt are the last written: after 75,00 with
// its own words, 50,00 gets empty lines though 50,00 had words before.
void TstFrmReciboConsulta::ultimoExtensoEOGravado()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("I");
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    const std::pair<const char *, const char *> recibos[] = {{"50,00", "FIFTY DOLLARS"},
                                                             {"75,00", "SEVENTY-FIVE DOLLARS"}};
    for (const auto &[valor, extenso] : recibos)
        QVERIFY(d.gravaComExtenso(QLatin1String(valor), QLatin1String(extenso)));
    d.preenche(QStringLiteral("Y"));
    d.valorComTab(QStringLiteral("50,00"));
    QVERIFY2(d.pedeExtenso(QString()), qPrintable(j->edt_Amountof1->text()));
    QCOMPARE(valoresEExtensos(t), (QStringList{QStringLiteral("50.00|FIFTY DOLLARS"),
                                               QStringLiteral("75.00|SEVENTY-FIVE DOLLARS")}));
    QVERIFY(caixa.textos().isEmpty());
}

// A print straight to the printer that cannot start is told once, in the
// window's language; the walk stops there, the selection stays for another
// try and nothing is stored.
void TstFrmReciboConsulta::impressaoDiretaRecusada()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    for (int i = 1; i <= 3; ++i)
        QVERIFY(t.recibo(i, ReciboTeste::hoje(), "1.00", QStringLiteral("R%1").arg(i)));
    const QStringList antes = t.armazenados();
    int tentativas = 0;
    TfrmReciboConsulta::DefineImpressaoDireta([&tentativas](Report &) {
        ++tentativas;
        return false;
    });
    int previas = 0;
    DefineVisualizacaoRelatorio([&previas](Report &, QWidget *) { ++previas; });
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("E");
    Janela j;
    j.seleciona({0, 2});
    j->EmiteRecibosSelecionadosClick();
    j->sbt_ImprimeReciboClick();
    QCOMPARE(tentativas, 1);
    QCOMPARE(previas, 0);
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().texto, QStringLiteral("No Se Pudo Imprimir.\rVerifique la Impresora."));
    QCOMPARE(caixa.chamadas().first().tipo, 64);
    QCOMPARE(j->selecionados(), (QList<qint64>{3, 1}));
    QCOMPARE(t.armazenados(), antes);
}

// An edited receipt of 100,00 changed to 50,00, whose last words are
// proposed, and back: its own stored words come back, and Save keeps them.
void TstFrmReciboConsulta::extensoProprioVoltaAoSeuValor()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(4, ReciboTeste::hoje(), "100.00", "ANA", "LUZ", "RIO", "JOSE", QString(), QByteArray(),
                     "ONE HUNDRED DOLLARS"));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("I");
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    QVERIFY(d.gravaComExtenso(QStringLiteral("50,00"), QStringLiteral("FIFTY DOLLARS")));
    d.cancela();
    QVERIFY(clicaRecibo(j, 4));
    j->sbt_ReciboEditar->click();
    d.valorComTab(QStringLiteral("50"));
    QCOMPARE(j->edt_Amountof1->text(), QStringLiteral("FIFTY DOLLARS"));
    d.valorComTab(QStringLiteral("100"));
    QCOMPARE(j->edt_Amountof1->text(), QStringLiteral("ONE HUNDRED DOLLARS"));
    d.grava();
    QCOMPARE(caixa.textos(), QStringList());
    QCOMPARE(valoresEExtensos(t), (QStringList{QStringLiteral("50.00|FIFTY DOLLARS"),
                                               QStringLiteral("100.00|ONE HUNDRED DOLLARS")}));
}

// Another receipt of 50,00 saved with its words, then an older one of
// 50,00 edited: through 60,00 (words confirmed with OK there) and back, its
// own words come back, not the other receipt's, and Save keeps them.
void TstFrmReciboConsulta::extensoProprioAntesDoUltimo()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(2, ReciboTeste::hoje(), "50.00", "ANA", "LUZ", "RIO", "JOSE", QString(), QByteArray(),
                     "FIFTY OLD", "DOLLARS"));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("I");
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    QVERIFY(d.gravaComExtenso(QStringLiteral("50,00"), QStringLiteral("FIFTY NEW")));
    d.cancela();
    QVERIFY(clicaRecibo(j, 2));
    j->sbt_ReciboEditar->click();
    d.valorComTab(QStringLiteral("60"));
    QVERIFY2(d.pedeExtenso(QString()), qPrintable(j->edt_Amountof1->text()));
    d.digita(QStringLiteral("SIXTY"));
    QTest::mouseClick(j->btn_AmountOfOk, Qt::LeftButton);
    d.valorComTab(QStringLiteral("50"));
    QCOMPARE(j->edt_Amountof1->text(), QStringLiteral("FIFTY OLD"));
    QCOMPARE(j->edt_Amountof2->text(), QStringLiteral("DOLLARS"));
    d.grava();
    QCOMPARE(caixa.textos(), QStringList());
    QCOMPARE(t.armazenados().filter(QStringLiteral("|FIFTY ")).join(u' '),
             QStringLiteral("1|10/05/2026|50.00|X|X|X|X||FIFTY NEW||N 2|10/05/2026|50.00|ANA|LUZ|RIO|JOSE||FIFTY OLD|DOLLARS|N"));
}

// The words an edit only showed are no proposal: Edit, Cancel, a new
// receipt of that amount gets empty lines; the last words written are still
// proposed for their own amount.
void TstFrmReciboConsulta::edicaoCanceladaNaoPropoe()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(3, ReciboTeste::hoje(), "70.00", "ANA", "LUZ", "RIO", "JOSE", QString(), QByteArray(),
                     "SEVENTY DOLLARS"));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("I");
    Janela j;
    const Digitacao d{j.f};
    QVERIFY(clicaRecibo(j, 3));
    j->sbt_ReciboEditar->click();
    d.cancela();
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    d.valorComTab(QStringLiteral("70,00"));
    QVERIFY2(d.pedeExtenso(QString()), qPrintable(j->edt_Amountof1->text()));
    d.digita(QStringLiteral("SEVENTY NEW"));
    d.grava();
    // Now the last words written: proposed for 70,00 again.
    QVERIFY(clicaRecibo(j, 3));
    j->sbt_ReciboEditar->click();
    d.cancela();
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("Y"));
    d.valorComTab(QStringLiteral("70,00"));
    QCOMPARE(j->edt_Amountof1->text(), QStringLiteral("SEVENTY NEW"));
    QCOMPARE(caixa.textos(), QStringList());
}

// Save straight from the value asks for the words with the last ones
// proposed in the lines, through a box that takes the window's activation:
// once the window is back, the proposal is selected and the first key
// replaces it.
void TstFrmReciboConsulta::pedidoAposCaixaSelecionaOProposto()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    IdiomaAtual = QStringLiteral("I");
    CaixaQueAtiva roteiro(1);
    const QStringList &caixas = roteiro.textos;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    QVERIFY(d.gravaComExtenso(QStringLiteral("41,00"), QStringLiteral("FORTY-ONE")));
    QCOMPARE(caixas, QStringList());
    d.preenche(QStringLiteral("Y"));
    d.valor(QStringLiteral("41"));
    d.grava();
    QCOMPARE(caixas, QStringList{pedidoDeExtenso(QStringLiteral("I"))});
    QApplication::setActiveWindow(j.f);
    QVERIFY(QTest::qWaitForWindowActive(j.f));
    QCOMPARE(d.foco(), j->edt_Amountof1);
    QCOMPARE(j->edt_Amountof1->selectedText(), QStringLiteral("FORTY-ONE"));
    d.digita(QStringLiteral("FORTY ONE"));
    QCOMPARE(j->edt_Amountof1->text(), QStringLiteral("FORTY ONE"));
}

// A receipt saved with a date typed without Tab (the year half typed):
// the next receipt keeps today's date when its amount is clicked, and is
// stored with it.
void TstFrmReciboConsulta::dataDigitadaNaoVaiAoProximo()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    FiltrosDatas datas;
    IdiomaAtual = QStringLiteral("I");
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    d.valorComTab(QStringLiteral("10"));
    d.digita(QStringLiteral("TEN"));
    QVERIFY(CliqueNaData(j->dtp_ReciboData, 1));
    QTest::keyClicks(j->dtp_ReciboData, QStringLiteral("09/08/2"));
    QCOMPARE(j->dtp_ReciboData->date(), QDate(2002, 8, 9));
    d.grava();
    QCOMPARE(j->dtp_ReciboData->date(), ReciboTeste::hoje());
    QTest::mouseClick(j->edt_ReciboValor, Qt::LeftButton);
    QCOMPARE(j->dtp_ReciboData->date(), ReciboTeste::hoje());
    d.digita(QStringLiteral("20"));
    QTest::keyClick(d.foco(), Qt::Key_Tab);
    d.digita(QStringLiteral("TWENTY"));
    d.preenche(QStringLiteral("Y"));
    d.grava();
    QCOMPARE(caixa.textos(), QStringList());
    const QStringList r = t.armazenados();
    QCOMPARE(r.size(), 2);
    QCOMPARE(r.at(0).section(QLatin1Char('|'), 1, 2), QStringLiteral("09/08/2002|10.00"));
    QCOMPARE(r.at(1).section(QLatin1Char('|'), 1, 2), QStringLiteral("10/05/2026|20.00"));
}

void TstFrmReciboConsulta::diaDigitadoAposGravar_data()
{
    QTest::addColumn<bool>("imprime");
    QTest::newRow("no print") << false;
    QTest::newRow("after the preview") << true;
}

// A receipt saved with its date typed (the caret left in the year), by a
// click on Save, or through the copies panel and the preview, a window
// that takes the activation: the next receipt's date has the focus with
// its day selected once the window is active again, so "20" typed is the
// 20th of the month it shows.
void TstFrmReciboConsulta::diaDigitadoAposGravar()
{
    QFETCH(bool, imprime);
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    FiltrosDatas datas;
    IdiomaAtual = QStringLiteral("I");
    Janela j;
    DefineVisualizacaoRelatorio([](Report &, QWidget *) {
        QWidget previa;
        previa.show();
        QApplication::setActiveWindow(&previa);
        QVERIFY(QTest::qWaitForWindowActive(&previa));
        previa.close();
    });
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    if (imprime) {
        j->cbo_ImprimeSimNao->setFocus();
        QTest::keyClick(j->cbo_ImprimeSimNao, Qt::Key_Y);
    }
    d.valorComTab(QStringLiteral("10"));
    d.digita(QStringLiteral("TEN"));
    QVERIFY(CliqueNaData(j->dtp_ReciboData, 1));
    QTest::keyClicks(j->dtp_ReciboData, QStringLiteral("09/08/2"));
    QCOMPARE(j->dtp_ReciboData->date(), QDate(2002, 8, 9));
    d.grava();
    if (imprime) {
        QVERIFY(j->pn_QtdeCopiasRecibo->isVisible());
        QTest::mouseClick(j->sbt_ImprimeRecibo, Qt::LeftButton);
    }
    QApplication::setActiveWindow(j.f);
    QVERIFY(QTest::qWaitForWindowActive(j.f));
    QCOMPARE(d.foco(), j->dtp_ReciboData);
    QCOMPARE(j->dtp_ReciboData->currentSection(), QDateTimeEdit::DaySection);
    d.digita(QStringLiteral("20"));
    const QDate hoje = ReciboTeste::hoje();
    QCOMPARE(j->dtp_ReciboData->date(), QDate(hoje.year(), hoje.month(), 20));
    d.preenche(QStringLiteral("Y"));
    d.valorComTab(QStringLiteral("20"));
    d.digita(QStringLiteral("TWENTY"));
    d.grava();
    QCOMPARE(caixa.textos(), QStringList());
    const QStringList r = t.armazenados();
    QCOMPARE(r.size(), 2);
    QCOMPARE(r.at(0).section(QLatin1Char('|'), 1, 2), QStringLiteral("09/08/2002|10.00"));
    QCOMPARE(r.at(1).section(QLatin1Char('|'), 1, 2),
             QDate(hoje.year(), hoje.month(), 20).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("|20.00"));
}

// The third receipt clicked, then the navigator's last and prior: after
// each step the one row drawn selected is the current receipt, so Edit,
// Duplicate and Delete all act on it.
void TstFrmReciboConsulta::navegadorSelecionaALinhaAtual()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    for (int i = 1; i <= 5; ++i)
        QVERIFY(t.recibo(i, ReciboTeste::hoje(), QStringLiteral("%1.00").arg(10 * i), QStringLiteral("R%1").arg(i)));
    QVERIFY(t.contador(5));
    CaixaMensagemRoteirizada caixa;
    Janela j;
    QCOMPARE(j.numerosNaGrade(), (QList<qint64>{5, 4, 3, 2, 1}));
    QVERIFY(clicaRecibo(j, 3));
    QCOMPARE(j->selecionados(), QList<qint64>{3});
    const struct
    {
        QToolButton *botao;
        qint64 numero;
    } passos[] = {{j->dbn_Ultimo, 1}, {j->dbn_Anterior, 2}};
    for (const auto &p : passos) {
        QTest::mouseClick(p.botao, Qt::LeftButton);
        QCOMPARE(j->recibos()->asInteger("REC_SEQUEN"), p.numero);
        QCOMPARE(j->dbg_ReciboConsulta->currentIndex().row(), j->recibos()->recNo());
        QCOMPARE(j->selecionados(), QList<qint64>{p.numero});
    }
    // Duplicate copies receipt 2.
    j->sbt_ReciboDuplicaClick();
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(t.armazenados().last().section(QLatin1Char('|'), 2, 3), QStringLiteral("20.00|R2"));
    // A step from the copy, then Delete: the receipt drawn selected goes.
    QTest::mouseClick(j->dbn_Ultimo, Qt::LeftButton);
    QTest::mouseClick(j->dbn_Anterior, Qt::LeftButton);
    const qint64 atual = j->recibos()->asInteger("REC_SEQUEN");
    QCOMPARE(j->selecionados(), QList<qint64>{atual});
    caixa.responde(RespostaSim);
    j->sbt_ReciboExcluir->click();
    QCOMPARE(caixa.chamadas().size(), 1);
    QVERIFY(!t.numerosArmazenados().contains(atual));
    QCOMPARE(t.numerosArmazenados().size(), 5);
}

void TstFrmReciboConsulta::extensoCanceladoNaoPropoe_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("confirma");   // OK pressed on the words before Cancel
    QTest::newRow("French, typed") << "F" << false;
    QTest::newRow("Spanish, confirmed with OK") << "E" << true;
    QTest::newRow("English, typed") << "I" << false;
}

// Words typed for a receipt that is then cancelled are proposed for no
// later receipt: a new receipt, and an edit moved to another amount. The
// words saved with a receipt of that amount stay the ones proposed.
void TstFrmReciboConsulta::extensoCanceladoNaoPropoe()
{
    QFETCH(QString, idioma);
    QFETCH(bool, confirma);
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.recibo(1, ReciboTeste::hoje(), "70.00", "ANA", "LUZ", "RIO", "JOSE", QString(), QByteArray(),
                     "SEVENTY"));
    QVERIFY(t.contador(1));
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    const auto cancelaComExtenso = [&](const QString &valor, const QString &extenso) {
        d.valorComTab(valor);
        QVERIFY(d.pedeExtenso(QString()));
        d.digita(extenso);
        if (confirma)
            QTest::mouseClick(j->btn_AmountOfOk, Qt::LeftButton);
        d.cancela();
    };
    const auto novoPropoe = [&](const QString &valor) {
        j->sbt_ReciboIncluir->click();
        d.preenche(QStringLiteral("X"));
        d.valorComTab(valor);
        const QString proposto = j->edt_Amountof1->text();
        d.cancela();
        return proposto;
    };
    // A new receipt on a book with none saved by this window.
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    cancelaComExtenso(QStringLiteral("80"), QStringLiteral("EIGHTY CANCELLED"));
    QCOMPARE(novoPropoe(QStringLiteral("80")), QString());
    // An edit moved to another amount.
    QVERIFY(clicaRecibo(j, 1));
    j->sbt_ReciboEditar->click();
    cancelaComExtenso(QStringLiteral("90"), QStringLiteral("NINETY CANCELLED"));
    QCOMPARE(novoPropoe(QStringLiteral("90")), QString());
    QCOMPARE(t.armazenados().first().section(QLatin1Char('|'), 2, 2), QStringLiteral("70.00"));
    // Saved words stay the last: a cancelled receipt of their amount does
    // not come before them.
    j->sbt_ReciboIncluir->click();
    QVERIFY(d.gravaComExtenso(QStringLiteral("80,00"), QStringLiteral("EIGHTY SAVED")));
    QCOMPARE(t.armazenados().last().section(QLatin1Char('|'), 2, 2) + QLatin1Char('|')
                 + t.armazenados().last().section(QLatin1Char('|'), 8, 8),
             QStringLiteral("80.00|EIGHTY SAVED"));
    d.cancela();
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("Y"));
    d.valorComTab(QStringLiteral("80"));
    QCOMPARE(j->edt_Amountof1->text(), QStringLiteral("EIGHTY SAVED"));
    // The saved receipt is current, of the same amount: the focus is on OK.
    PassaParaCampo(j->edt_Amountof1);
    d.digita(QStringLiteral("EIGHTY CANCELLED"));
    d.cancela();
    QCOMPARE(novoPropoe(QStringLiteral("80")), QStringLiteral("EIGHTY SAVED"));
    QCOMPARE(caixa.textos(), QStringList());
}

// The first words line full at 67 characters: the key that finds it full
// is the second line's first, and the words are stored whole.
void TstFrmReciboConsulta::teclaDaLinhaCheiaVaiASegunda()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("E");
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    d.valorComTab(QStringLiteral("999999,99"));
    QVERIFY(d.pedeExtenso(QString()));
    const QString primeira = QStringLiteral("NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE CON 99/");
    QCOMPARE(primeira.size(), 67);
    d.digita(primeira);
    QCOMPARE(d.foco(), j->edt_Amountof1);
    d.digitaUmAUm(QStringLiteral("1XYZ"));
    QCOMPARE(j->edt_Amountof1->text(), primeira);
    QCOMPARE(d.foco(), j->edt_Amountof2);
    QCOMPARE(j->edt_Amountof2->text(), QStringLiteral("1XYZ"));
    d.digita(QStringLiteral(" PESOS"));
    d.grava();
    QCOMPARE(caixa.textos(), QStringList());
    const QStringList r = t.armazenados();
    QCOMPARE(r.size(), 1);
    QCOMPARE(r.first().section(QLatin1Char('|'), 8, 9), primeira + QStringLiteral("|1XYZ PESOS"));
}

// A key typed into the full first words line, in its middle or at its end,
// goes into the second line before the words it holds: none of them is
// replaced, the caret stands after the key and nothing is selected.
void TstFrmReciboConsulta::teclaNaLinhaCheiaGuardaASegunda_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<int>("posicao");   // of the caret in the first line; -1 its end
    QTest::addColumn<bool>("composta"); // the key a letter composed with a dead key
    QTest::newRow("Spanish, middle") << "E" << 30 << false;
    QTest::newRow("Spanish, end") << "E" << -1 << false;
    QTest::newRow("French, middle") << "F" << 12 << false;
    QTest::newRow("French, end") << "F" << -1 << false;
    QTest::newRow("French, end, composed") << "F" << -1 << true;
}

void TstFrmReciboConsulta::teclaNaLinhaCheiaGuardaASegunda()
{
    QFETCH(QString, idioma);
    QFETCH(int, posicao);
    QFETCH(bool, composta);
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = idioma;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("X"));
    d.valorComTab(QStringLiteral("99,99"));
    QVERIFY(d.pedeExtenso(QString()));
    const QString primeira = QStringLiteral("A").repeated(67);
    const QString segunda = QStringLiteral("INGT-DIX-NEUF EUROS ET 99 CENTIMES");
    d.digitaUmAUm(primeira + segunda);
    QCOMPARE(j->edt_Amountof1->text(), primeira);
    QCOMPARE(j->edt_Amountof2->text(), segunda);

    j->edt_Amountof1->setFocus(Qt::MouseFocusReason);
    j->edt_Amountof1->setCursorPosition(posicao < 0 ? primeira.size() : posicao);
    const QString letra = composta ? QStringLiteral("É") : QStringLiteral("X");
    if (composta)
        CompoeLetra(d.foco(), letra);
    else
        QTest::keyClick(d.foco(), Qt::Key_X);
    QCOMPARE(j->edt_Amountof1->text(), primeira);
    QCOMPARE(j->edt_Amountof2->text(), letra + segunda);
    QCOMPARE(d.foco(), j->edt_Amountof2);
    QCOMPARE(j->edt_Amountof2->cursorPosition(), 1);
    QVERIFY(!j->edt_Amountof2->hasSelectedText());
    d.grava();
    QCOMPARE(caixa.textos(), QStringList());
    const QStringList r = t.armazenados();
    QCOMPARE(r.size(), 1);
    QCOMPARE(r.first().section(QLatin1Char('|'), 8, 9), primeira + QLatin1Char('|') + letra + segunda);
}

// A key held with Alt types nothing into the receipt: the print box keeps
// its word, each field its text (English, whose buttons in the editor take
// none of these letters).
void TstFrmReciboConsulta::teclasComAltNaoDigitam_data()
{
    QTest::addColumn<QString>("campo");
    for (const char *c : {"cbo_ImprimeSimNao", "edt_ReciboRecebemosde", "edt_ReciboReferentea", "edt_Amountof1",
                          "edt_Amountof2", "edt_ReciboValor", "dtp_ReciboData"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TstFrmReciboConsulta::teclasComAltNaoDigitam()
{
    QFETCH(QString, campo);
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("I");
    RegrasEntrada regras;
    Janela j;
    const Digitacao d{j.f};
    j->sbt_ReciboIncluir->click();
    d.preenche(QStringLiteral("PAYER"));
    d.valorComTab(QStringLiteral("80"));
    d.digita(QStringLiteral("EIGHTY"));
    QVERIFY(!j->sbt_ExportaExcel->isEnabled());
    QWidget *w = j->findChild<QWidget *>(campo);
    QVERIFY(w);
    w->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w->hasFocus());
    for (const bool sim : {false, true}) {
        if (w == j->cbo_ImprimeSimNao) {
            QTest::keyClick(w, sim ? Qt::Key_Y : Qt::Key_N);
            QCOMPARE(ValorDoControle(w), sim ? QStringLiteral("YES") : QStringLiteral("NO"));
        }
        const QString antes = ValorDoControle(w);
        DigitaComAlt({Qt::Key_S, Qt::Key_F, Qt::Key_C, Qt::Key_D, Qt::Key_Y, Qt::Key_X, Qt::Key_N, Qt::Key_O});
        QCOMPARE(ValorDoControle(w), antes);
    }
    QCOMPARE(caixa.textos(), QStringList());
}

// A letter composed with a dead key gives the print box one of its words,
// as a key does.
void TstFrmReciboConsulta::letraCompostaNaCaixaDeImpressao()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("E");
    Janela j;
    j->sbt_ReciboIncluir->click();
    j->cbo_ImprimeSimNao->setFocus();
    QTest::keyClick(j->cbo_ImprimeSimNao, Qt::Key_S);
    QCOMPARE(j->cbo_ImprimeSimNao->currentText(), QStringLiteral("SÍ"));
    CompoeLetra(j->cbo_ImprimeSimNao, QStringLiteral("í"));
    QCOMPARE(j->cbo_ImprimeSimNao->currentText(), QStringLiteral("NO"));
}

// The windows' own Alt shortcuts still work: Alt+S on "&Sair" leaves.
void TstFrmReciboConsulta::atalhoComAltDoBotao()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    RegrasEntrada regras;
    Janela j;
    QCOMPARE(j->sbt_ReciboSair->text(), QStringLiteral("&Sair"));
    j->dbg_ReciboConsulta->setFocus();
    QTRY_VERIFY(j->dbg_ReciboConsulta->hasFocus());
    QTest::keyClick(j->dbg_ReciboConsulta, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!j->isVisible());
}

// The wheel over the receipt's date and print box while a field has the
// focus: both kept, the focus where it was.
void TstFrmReciboConsulta::rodaNaoMudaDataNemCaixa()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    CaixaMensagemRoteirizada caixa;
    IdiomaAtual = QStringLiteral("E");
    RegrasEntrada regras;
    Janela j;
    j->sbt_ReciboIncluir->click();
    j->edt_ReciboRecebemosde->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(j->edt_ReciboRecebemosde->hasFocus());
    for (QWidget *w : std::initializer_list<QWidget *>{j->dtp_ReciboData, j->cbo_ImprimeSimNao}) {
        const QString antes = ValorDoControle(w);
        for (int entalhes : {1, -1}) {
            GiraRoda(w, entalhes);
            QCOMPARE(ValorDoControle(w), antes);
            QVERIFY(j->edt_ReciboRecebemosde->hasFocus());
        }
    }
}

QTEST_MAIN(TstFrmReciboConsulta)
#include "tst_frmreciboconsulta.moc"
