#include "tests/periodquery/edicaoteste.h"

#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/instalacao.h"
#include "core/principal.h"
#include "platform/datetypedwhole.h"
#include "tests/support/regrasentrada.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

// The period query's in-place editor in its window, on the database: new
// entries with instalments and their numbers, a save the database refuses
// halfway, the checks through the message box, a change that changes
// nothing, a change of the observation only, a field check after another
// field's failed look-up, the keys of the boxes, the calculator.
class TstEdicaoPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void inclusaoParcelas_data();
    void inclusaoParcelas();
    void inclusaoRecusadaNoMeio();
    void checagemNaJanela_data();
    void checagemNaJanela();
    void alteracoes();
    void pesquisaDeOutroCampo();
    void caixasETeclas();
    void calculadora();
    void paineis();
    void enterPercorreOsCampos_data();
    void enterPercorreOsCampos();
    void realizadoDigitadoFica();
    void efetivacaoDigitadaFica();
    void caixasSemAltNemComposta();
    void rodaNaoMudaCamposSemFoco();
};

namespace {

// The editor after Incluir, filled with a valid debit entry of account 3.
void preencheInclusao(TfrmMovimentoConsultaPeriodo *j, const QDate &data, const QString &parcelas)
{
    j->sbt_MovimentoIncluirClick();
    j->edt_ContaCodigo->setText(QStringLiteral("3"));
    j->dtp_MovimentoData->setDate(data);
    j->dtp_EfetivacaoData->setDate(data);
    j->edt_MovimentoParcelas->setText(parcelas);
    j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
    j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
    j->edt_MovimentoDescricao->setText(QStringLiteral("ALUGUEL"));
    j->edt_MovimentoValorPrevisto->setText(QStringLiteral("10"));
    j->edt_MovimentoValorRealizado->setText(QStringLiteral("10,5"));
    j->MovimentoDEBITO();
    j->BaixadoNAO();
}

QStringList descricoesAposOito(EdicaoTeste &t)
{
    QStringList r;
    QSqlQuery q(t.m.outra());
    q.exec(QStringLiteral("select MOV_SEQUE, MOV_DESMOV, MOV_DATMOV, MOV_VALREA from MOVIMENTO where MOV_SEQUE > 8 "
                          "order by MOV_SEQUE"));
    while (q.next())
        r << QStringLiteral("%1 %2 %3 %4")
                 .arg(q.value(0).toInt())
                 .arg(q.value(1).toString(), q.value(2).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                      q.value(3).toString());
    return r;
}

} // namespace

void TstEdicaoPeriodo::inclusaoParcelas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<QStringList>("esperadas");
    QTest::newRow("P com numero") << "P" << 6
                                  << "Deseja Que Grave\no Número da Parcela \nna Descrição do Lançamento ? "
                                  << QStringList{"9 ALUGUEL 1/4 PARC 31/01/2024 10.5", "10 ALUGUEL 2/4 PARC 29/02/2024 10.5",
                                                 "11 ALUGUEL 3/4 PARC 31/03/2024 10.5",
                                                 "12 ALUGUEL 4/4 PARC 30/04/2024 10.5"};
    QTest::newRow("E sem numero") << "E" << 7
                                  << "¿Desea Guardar el Número\nde Cuota en la Descripción\nde la Transacción?"
                                  << QStringList{"9 ALUGUEL 31/01/2024 10.5", "10 ALUGUEL 29/02/2024 10.5",
                                                 "11 ALUGUEL 31/03/2024 10.5", "12 ALUGUEL 30/04/2024 10.5"};
}

void TstEdicaoPeriodo::inclusaoParcelas()
{
    QFETCH(QString, idioma);
    QFETCH(int, resposta);
    QFETCH(QString, pergunta);
    QFETCH(QStringList, esperadas);

    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara(idioma));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QAbstractItemModelTester tester(j->ds_MovimentoConsulta, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // 100,00 - 25,00 - 15,00 before March.
    QCOMPARE(j->consulta().totais.saldoAnterior.centavos, qint64(6000));
    preencheInclusao(j, QDate(2024, 1, 31), QStringLiteral("4"));
    QCOMPARE(j->pg_MovimentoCadastra->isVisible(), true);
    caixa.responde(resposta);
    QVERIFY(j->sbt_MovimentoGravarClick());

    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().texto, pergunta);
    QCOMPARE(caixa.chamadas().first().tipo, 36);
    QCOMPARE(descricoesAposOito(t), esperadas);
    QCOMPARE(t.contador(), qint64(12));
    QVERIFY(t.m.mensagens.isEmpty());
    // Two instalments fall before March: the previous balance follows.
    QCOMPARE(j->consulta().totais.saldoAnterior.centavos, qint64(6000 - 2100));
    // The March one is listed; the editor stays open for the next entry.
    QVERIFY(t.listados().contains(11));
    QCOMPARE(j->ModoLancamentoPeriodo, QStringLiteral("I"));
    QVERIFY(j->pg_MovimentoCadastra->isVisible());
    QCOMPARE(j->LancamentoGravado, 1);
    QCOMPARE(j->edt_MovimentoParcelas->text(), QStringLiteral("1"));
    QVERIFY(j->edt_MovimentoDescricao->text().isEmpty());
    QCOMPARE(j->edt_MovimentoValorPrevisto->text(), QStringLiteral("0,00"));

    // The next entry takes the next number.
    preencheInclusao(j, QDate(2024, 3, 20), QStringLiteral("1"));
    QVERIFY(j->sbt_MovimentoGravarClick());
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(t.contador(), qint64(13));
    QVERIFY(t.listados().contains(13));
}

void TstEdicaoPeriodo::inclusaoRecusadaNoMeio()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    const QStringList antes = t.armazenados();
    QVERIFY(t.recusa(QStringLiteral("before insert as begin if (new.MOV_DESMOV = 'ALUGUEL 3/4 PARC')")));
    preencheInclusao(j, QDate(2024, 3, 1), QStringLiteral("4"));
    caixa.responde(6);
    QVERIFY(!j->sbt_MovimentoGravarClick());
    // Nothing of the save stays, the counter included; the user is told
    // and the listing shows what is stored.
    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(t.contador(), qint64(8));
    QCOMPARE(Parametros(t.m.dm.get()).seqMovimento(), qint64(8));
    QCOMPARE(t.m.mensagens.size(), 1);
    QVERIFY(t.m.mensagens.first().texto.contains(QLatin1String("refused by the test")));
    QCOMPARE(t.listados(), (QList<int>{3, 4, 5, 6}));
    QCOMPARE(j->lbl_QuantidadeCategorias->text(), QStringLiteral("4"));
    QCOMPARE(t.listagem()->changeCount(), 0);
}

void TstEdicaoPeriodo::checagemNaJanela_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("P descricao") << "P" << "desc" << "Atenção" << "Descrição Inválida";
    QTest::newRow("T baixado") << "T" << "bx" << "Attenzione" << "Non Definito SÌ o NON\nper Consolidato";
    QTest::newRow("I conta nao cadastrada") << "I" << "conta" << "Attention"
                                            << "Account or Subcategory\nor Category\nNot Found";
}

void TstEdicaoPeriodo::checagemNaJanela()
{
    QFETCH(QString, idioma);
    QFETCH(QString, campo);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara(idioma));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    const QStringList antes = t.armazenados();
    preencheInclusao(j, QDate(2024, 3, 5), QStringLiteral("1"));
    if (campo == QLatin1String("desc"))
        j->edt_MovimentoDescricao->clear();
    else if (campo == QLatin1String("bx"))
        j->cbo_BaixadoSimNao->setCurrentIndex(-1);
    else
        j->edt_ContaCodigo->setText(QStringLiteral("4"));
    QVERIFY(!j->sbt_MovimentoGravarClick());
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().titulo, titulo);
    QCOMPARE(caixa.chamadas().first().texto, texto);
    QCOMPARE(caixa.chamadas().first().tipo, 64);
    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(t.contador(), qint64(8));
    QCOMPARE(j->ModoLancamentoPeriodo, QStringLiteral("I"));
}

void TstEdicaoPeriodo::alteracoes()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    const QStringList antes = t.armazenados();

    // Nothing changed: nothing written (a trigger would refuse any write).
    QVERIFY(t.recusa(QStringLiteral("before update as begin if (1 = 1)")));
    QVERIFY(t.vaiPara(4));
    j->sbt_MovimentoEditarClick();
    QCOMPARE(j->pg_MovimentoCadastra->tabText(0), QStringLiteral("Altera Lançamento"));
    QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("40,00"));
    QVERIFY(!j->edt_MovimentoParcelas->isVisibleTo(j));
    QVERIFY(!j->sbt_MovimentoGravarClick());
    QVERIFY(t.m.mensagens.isEmpty());
    QVERIFY(caixa.chamadas().isEmpty());
    QVERIFY(j->ModoLancamentoPeriodo.isEmpty());
    QVERIFY(!j->pg_MovimentoCadastra->isVisible());
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->height(), 398);
    QCOMPARE(t.armazenados(), antes);
    QVERIFY(t.m.executa(QStringLiteral("drop trigger TR_RECUSA")));

    // Only the observation: 370 characters, stored whole in upper case.
    const QString observacao = QString(369, QLatin1Char('a')) + QStringLiteral("ç");
    QVERIFY(t.vaiPara(4));
    j->sbt_MovimentoEditarClick();
    j->rt_Observacao->setPlainText(observacao);
    QVERIFY(j->sbt_MovimentoGravarClick());
    QSqlQuery q(t.m.outra());
    QVERIFY(q.exec(QStringLiteral("select MOV_OBSERVACAO, MOV_VALREA from MOVIMENTO where MOV_SEQUE = 4")) && q.next());
    QCOMPARE(q.value(0).toString(), observacao.toUpper());
    q.finish();
    QVERIFY(j->ModoLancamentoPeriodo.isEmpty());
    QVERIFY(!j->pg_MovimentoCadastra->isVisible());

    // A value: stored, and the listing's balance follows.
    const QString saldoAntes = j->lbl_TotalSaldo->text();
    QVERIFY(t.vaiPara(4));
    j->sbt_MovimentoEditarClick();
    j->edt_MovimentoValorRealizado->setText(QStringLiteral("41,5"));
    QVERIFY(j->sbt_MovimentoGravarClick());
    QVERIFY(q.exec(QStringLiteral("select MOV_VALREA from MOVIMENTO where MOV_SEQUE = 4")) && q.next());
    QCOMPARE(Money::fromSqlValue(q.value(0))->cents(), qint64(4150));
    q.finish();
    QVERIFY(j->lbl_TotalSaldo->text() != saldoAntes);
    QCOMPARE(t.contador(), qint64(8));
    QVERIFY(caixa.chamadas().isEmpty());
    QVERIFY(t.m.mensagens.isEmpty());

    // Cancelar of an edit writes nothing and closes the editor.
    const QStringList agora = t.armazenados();
    QVERIFY(t.vaiPara(5));
    j->sbt_MovimentoEditarClick();
    j->edt_MovimentoDescricao->setText(QStringLiteral("OUTRA"));
    emit j->sbt_MovimentoCancelar->clicked(false);
    QVERIFY(j->ModoLancamentoPeriodo.isEmpty());
    QVERIFY(!j->pg_MovimentoCadastra->isVisible());
    QVERIFY(j->sbt_MovimentoEditar->isEnabled());
    QCOMPARE(t.armazenados(), agora);
}

void TstEdicaoPeriodo::pesquisaDeOutroCampo()
{
    // Entry 4: subcategory 10, category 2, both registered. A failed
    // look-up of an account must not refuse them.
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.vaiPara(4));
    j->sbt_MovimentoEditarClick();
    j->edt_ContaCodigo->setText(QStringLiteral("99"));
    j->edt_ContaCodigoEnter();
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().texto, QStringLiteral("Conta Não Cadastrada"));
    QVERIFY(j->edt_ContaCodigo->text().isEmpty());
    j->edt_ContaCodigo->setText(QStringLiteral("3"));
    j->edt_ContaCodigoEnter();
    j->edt_MovimentoSubCategoriaEnter();
    j->edt_MovimentoCategoriaEnter();
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(j->edt_MovimentoSubCategoria->text(), QStringLiteral("10"));
    QCOMPARE(j->edt_MovimentoCategoria->text(), QStringLiteral("2"));
    // A subcategory missing from the register brings the entry's back.
    j->edt_MovimentoSubCategoria->setText(QStringLiteral("77"));
    j->edt_MovimentoSubCategoriaEnter();
    QCOMPARE(caixa.chamadas().size(), 2);
    QCOMPARE(caixa.chamadas().last().texto, QStringLiteral("Subcategoria Não Cadastrada"));
    QCOMPARE(j->edt_MovimentoSubCategoria->text(), QStringLiteral("10"));
    // Category 0 over an emptied description names it.
    j->edt_MovimentoDescricao->clear();
    j->edt_MovimentoCategoria->setText(QStringLiteral("0"));
    j->edt_MovimentoCategoriaEnter();
    QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("SEM CATEGORIA"));
    QCOMPARE(j->findChild<QLabel *>(QStringLiteral("lbl_MovimentoDescricao"))->text(),
             QStringLiteral("Descrição (13/100 Caracteres)"));
    QVERIFY(j->sbt_MovimentoGravarClick());
    QSqlQuery q(t.m.outra());
    QVERIFY(q.exec(QStringLiteral("select MOV_DESMOV, MOV_CODCAT from MOVIMENTO where MOV_SEQUE = 4")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("SEM CATEGORIA"));
    QCOMPARE(q.value(1).toInt(), 0);
}

void TstEdicaoPeriodo::caixasETeclas()
{
    // FILTROS: credit proposed (20 "C"), posted "S" (23), both re-applied
    // at every new entry (21, 24).
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.criaLivro());
    QVERIFY(t.m.executa(QStringLiteral("update PARAMETROS set FILTROS = ?"),
                        {EdicaoTeste::filtrosCom({{20, u'C'}, {21, u'S'}, {23, u'S'}, {24, u'S'}})}));
    QVERIFY(Parametros(t.m.dm.get()).recarrega());
    t.j = t.mostra(QDate(2024, 3, 12));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    j->edt_ContaCodigoInicial->setText(QStringLiteral("3"));
    j->edt_ContaCodigoFinal->setText(QStringLiteral("3"));
    QVERIFY(t.consulta(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    j->sbt_MovimentoIncluirClick();
    QCOMPARE(j->cbo_MovimentoDebCre->currentText(), QStringLiteral("CRÉDITO"));
    QCOMPARE(j->cbo_BaixadoSimNao->currentText(), QStringLiteral("SIM"));
    QCOMPARE(j->findChild<QLabel *>(QStringLiteral("lbl_BaixadoSimNao"))->text(), QStringLiteral("Baixar"));
    QCOMPARE(j->pg_MovimentoCadastra->tabText(0), QStringLiteral("Inclui Lançamento"));
    // Keys of the boxes: the letter's word, any other key the default.
    QTest::keyClick(j->cbo_MovimentoDebCre, Qt::Key_D);
    QCOMPARE(j->cbo_MovimentoDebCre->currentText(), QStringLiteral("DÉBITO"));
    QTest::keyClick(j->cbo_MovimentoDebCre, Qt::Key_X);
    QCOMPARE(j->cbo_MovimentoDebCre->currentText(), QStringLiteral("CRÉDITO"));
    QTest::keyClick(j->cbo_BaixadoSimNao, Qt::Key_N);
    QCOMPARE(j->cbo_BaixadoSimNao->currentText(), QStringLiteral("SIM"));
    // F1 in the realised value repeats the normalised planned value.
    j->edt_MovimentoValorPrevisto->setText(QStringLiteral("12,5"));
    QTest::keyClick(j->edt_MovimentoValorRealizado, Qt::Key_F1);
    QCOMPARE(j->edt_MovimentoValorPrevisto->text(), QStringLiteral("12,50"));
    QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("12,50"));
    // F4 in the effective date copies the movement date.
    j->dtp_MovimentoData->setDate(QDate(2024, 3, 9));
    QTest::keyClick(j->dtp_EfetivacaoData, Qt::Key_F4);
    QCOMPARE(j->dtp_EfetivacaoData->date(), QDate(2024, 3, 9));
    // Enter on a blank instalments field gives 1.
    j->edt_MovimentoParcelas->clear();
    QTest::keyClick(j->edt_MovimentoParcelas, Qt::Key_Return);
    QCOMPARE(j->edt_MovimentoParcelas->text(), QStringLiteral("1"));
    // A date outside the period warns with its own title; nothing more.
    j->dtp_MovimentoData->setDate(QDate(2024, 4, 2));
    j->dtp_MovimentoDataExit();
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().texto, QStringLiteral("Data Movimento Fora do Período"));
    j->dtp_EfetivacaoDataExit();
    QCOMPARE(caixa.chamadas().size(), 1);
    // Esc cancels the editor.
    QTest::keyClick(j->edt_MovimentoDescricao, Qt::Key_Escape);
    QVERIFY(j->ModoLancamentoPeriodo.isEmpty());
    QVERIFY(!j->pg_MovimentoCadastra->isVisible());
}

void TstEdicaoPeriodo::calculadora()
{
    EdicaoTeste t;
    QVERIFY(t.prepara());
    QFile ini(PastaPrograma + QStringLiteral("krv.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[KRV]\nCalculadora=xcalc -geometry 200x200\n");
    ini.close();
    QString programa;
    QStringList argumentos;
    Calculadora::DefineInicio([&](const QString &p, const QStringList &a) {
        programa = p;
        argumentos = a;
        return false;   // a failed start is not told
    });
    CaixaMensagemRoteirizada caixa;
    t.j->sbt_CalculadoraClick();
    Calculadora::DefineInicio({});
    QCOMPARE(programa, QStringLiteral("xcalc"));
    QCOMPARE(argumentos, (QStringList{QStringLiteral("-geometry"), QStringLiteral("200x200")}));
    QVERIFY(caixa.chamadas().isEmpty());
    QVERIFY(t.m.mensagens.isEmpty());
}

void TstEdicaoPeriodo::paineis()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara(QStringLiteral("E")));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    const auto sai = [](QWidget *w) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    };
    // The search: leaving the initial amount normalises both and raises
    // the final one.
    auto *inicial = j->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoPesquisaPorValorInicial"));
    auto *final = j->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoPesquisaPorValorFinal"));
    QVERIFY(inicial && final);
    inicial->setText(QStringLiteral("100"));
    final->setText(QStringLiteral("50"));
    sai(inicial);
    QCOMPARE(inicial->text(), QStringLiteral("100,00"));
    QCOMPARE(final->text(), QStringLiteral("100,00"));
    final->setText(QStringLiteral("150,5"));
    sai(final);
    QCOMPARE(final->text(), QStringLiteral("150,50"));
    // The replace-by label follows the trimmed text to replace.
    auto *rotulo = j->findChild<QLabel *>(QStringLiteral("lbl_DescricaoSubstituirPor"));
    auto *por = j->findChild<QLineEdit *>(QStringLiteral("edt_DescricaoSubstituirPor"));
    j->edt_DescricaoSubstituir->setText(QStringLiteral("  ...*  "));
    sai(j->edt_DescricaoSubstituir);
    QCOMPARE(rotulo->text(), QStringLiteral("Ingresar al final"));
    QCOMPARE(por->toolTip(), QStringLiteral("Introduzca lo que se debe ingresar al final de la descripción"));
    const int xFinal = por->x();
    j->edt_DescricaoSubstituir->setText(QStringLiteral("*..."));
    sai(j->edt_DescricaoSubstituir);
    QCOMPARE(rotulo->text(), QStringLiteral("Ingresar al principio"));
    QCOMPARE(por->x(), xFinal + 376 - 352);
    QVERIFY(caixa.chamadas().isEmpty());
}

void TstEdicaoPeriodo::enterPercorreOsCampos_data()
{
    // Each step: the field Enter must reach, then what is typed there
    // before the next Enter.
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QStringList>("passos");
    QTest::newRow("new entry") << "I"
                               << QStringList{"edt_ContaCodigo=",
                                              "dtp_MovimentoData=",
                                              "dtp_EfetivacaoData=",
                                              "edt_MovimentoParcelas=",
                                              "edt_MovimentoSubCategoria=3",
                                              "edt_MovimentoCategoria=7",
                                              "edt_MovimentoDescricao=",
                                              "edt_MovimentoValorPrevisto=75",
                                              "edt_MovimentoValorRealizado=1234,56",
                                              "cbo_MovimentoDebCre=",
                                              "cbo_BaixadoSimNao="};
    QTest::newRow("edit") << "A"
                          << QStringList{"edt_ContaCodigo=",
                                         "dtp_MovimentoData=",
                                         "dtp_EfetivacaoData=",
                                         "edt_MovimentoSubCategoria=",
                                         "edt_MovimentoCategoria=",
                                         "edt_MovimentoDescricao=",
                                         "edt_MovimentoValorPrevisto=",
                                         "edt_MovimentoValorRealizado=",
                                         "cbo_MovimentoDebCre=",
                                         "cbo_BaixadoSimNao="};
}

// Enter walks the editor's fields as the user types: every field it reaches
// has the focus, its text selected whole, so that what is typed replaces
// it; labels, look-up buttons and hidden fields are passed.
void TstEdicaoPeriodo::enterPercorreOsCampos()
{
    QFETCH(QString, modo);
    QFETCH(QStringList, passos);
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.ativa());
    QVERIFY(t.vaiPara(4));
    if (modo == QLatin1String("I"))
        j->sbt_MovimentoIncluirClick();
    else
        j->sbt_MovimentoEditarClick();
    for (int i = 0; i < passos.size(); ++i) {
        const QString campo = passos.at(i).section(QLatin1Char('='), 0, 0);
        const QString digitado = passos.at(i).section(QLatin1Char('='), 1);
        QWidget *foco = QApplication::focusWidget();
        QVERIFY2(foco, qPrintable(campo));
        QCOMPARE(foco->objectName(), campo);
        if (auto *e = qobject_cast<QLineEdit *>(foco))
            QCOMPARE(e->selectedText(), e->text());
        QTest::keyClicks(foco, digitado);
        if (i + 1 < passos.size())
            QTest::keyClick(foco, Qt::Key_Return);
    }
    QVERIFY(caixa.chamadas().isEmpty());
    if (modo == QLatin1String("I")) {
        QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("ALUGUEL"));
        QCOMPARE(j->edt_MovimentoValorPrevisto->text(), QStringLiteral("75,00"));
        QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("1234,56"));
    }
}

// A new entry's realised value follows the planned value until it is typed
// in; after that the planned value entered and left again, changed or not,
// leaves it as typed, and it is stored so.
void TstEdicaoPeriodo::realizadoDigitadoFica()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.ativa());
    const auto digita = [](QWidget *campo, const QString &teclas) {
        campo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(campo, teclas);
    };
    const auto realizado = [&t](int seq) {
        QSqlQuery q(t.m.outra());
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(QStringLiteral("select MOV_VALPRE, MOV_VALREA from MOVIMENTO where MOV_SEQUE = %1").arg(seq))
            || !q.next())
            return QStringLiteral("none");
        return Money::fromSqlValue(q.value(0))->toDecimalText() + QLatin1Char(' ')
               + Money::fromSqlValue(q.value(1))->toDecimalText();
    };
    j->sbt_MovimentoIncluirClick();
    j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
    j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
    j->edt_MovimentoDescricao->setText(QStringLiteral("TIPEADO"));
    digita(j->edt_MovimentoValorPrevisto, QStringLiteral("40"));
    digita(j->edt_MovimentoValorRealizado, QStringLiteral("35"));
    j->edt_MovimentoValorPrevisto->setFocus(Qt::TabFocusReason);
    j->cbo_MovimentoDebCre->setFocus(Qt::TabFocusReason);
    QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("35,00"));
    digita(j->edt_MovimentoValorPrevisto, QStringLiteral("45"));
    j->cbo_MovimentoDebCre->setFocus(Qt::TabFocusReason);
    QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("35,00"));
    QTest::keyClick(j->cbo_MovimentoDebCre, Qt::Key_F3);
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
    QCOMPARE(t.contador(), qint64(9));
    QCOMPARE(realizado(9), QStringLiteral("45.00 35.00"));

    // The next entry: the planned value typed and left gives the realised.
    QCOMPARE(j->ModoLancamentoPeriodo, QStringLiteral("I"));
    j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
    j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
    j->edt_MovimentoDescricao->setText(QStringLiteral("COPIADO"));
    digita(j->edt_MovimentoValorPrevisto, QStringLiteral("12,5"));
    j->edt_MovimentoValorRealizado->setFocus(Qt::TabFocusReason);
    QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("12,50"));
    QTest::keyClick(j->edt_MovimentoValorRealizado, Qt::Key_F3);
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
    QCOMPARE(realizado(10), QStringLiteral("12.50 12.50"));
}

// A new entry's effective date typed before its movement date stays when
// the movement date is left, and is stored so; one the program set moves up
// to a later movement date, as before.
void TstEdicaoPeriodo::efetivacaoDigitadaFica()
{
    CaixaMensagemRoteirizada caixa;
    DateTypedWhole datas;
    qApp->installEventFilter(&datas);
    EdicaoTeste t;
    QVERIFY(t.prepara());
    // The book's today, inside the period queried.
    const QDate hoje = Principal::Agora().date();
    QCOMPARE(hoje, QDate(2024, 3, 12));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.ativa());
    const auto digita = [](QWidget *campo, const QString &teclas) {
        PassaParaCampo(campo);
        QTest::keyClicks(campo, teclas);
    };
    const auto efetivacao = [&t](int seq) {
        QSqlQuery q(t.m.outra());
        if (!q.exec(QStringLiteral("select MOV_DATMOV, MOV_DATEFE from MOVIMENTO where MOV_SEQUE = %1").arg(seq))
            || !q.next())
            return QStringLiteral("none");
        return q.value(0).toDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ')
               + q.value(1).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
    const auto preenche = [&j](const QString &descricao) {
        j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
        j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
        j->edt_MovimentoDescricao->setText(descricao);
        j->edt_MovimentoValorPrevisto->setText(QStringLiteral("10"));
        j->MovimentoDEBITO();
        j->BaixadoNAO();
    };

    // Typed: 05/03 then the movement date 20/03.
    j->sbt_MovimentoIncluirClick();
    QCOMPARE(j->dtp_EfetivacaoData->date(), hoje);
    digita(j->dtp_EfetivacaoData, QStringLiteral("05032024"));
    digita(j->dtp_MovimentoData, QStringLiteral("20032024"));
    PassaParaCampo(j->edt_MovimentoParcelas);
    QCOMPARE(j->dtp_MovimentoData->date(), QDate(2024, 3, 20));
    QCOMPARE(j->dtp_EfetivacaoData->date(), QDate(2024, 3, 5));
    // Entered and left again, the typed one still stays.
    PassaParaCampo(j->dtp_MovimentoData);
    PassaParaCampo(j->edt_MovimentoParcelas);
    QCOMPARE(j->dtp_EfetivacaoData->date(), QDate(2024, 3, 5));
    preenche(QStringLiteral("DIGITADA"));
    QVERIFY(j->sbt_MovimentoGravarClick());
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
    QCOMPARE(efetivacao(9), QStringLiteral("20/03/2024 05/03/2024"));

    // Not typed: today's effective date moves up to the movement date.
    j->sbt_MovimentoIncluirClick();
    QCOMPARE(j->dtp_EfetivacaoData->date(), hoje);
    digita(j->dtp_MovimentoData, QStringLiteral("20032024"));
    PassaParaCampo(j->edt_MovimentoParcelas);
    QCOMPARE(j->dtp_EfetivacaoData->date(), QDate(2024, 3, 20));
    // Moved by the program, it follows a later movement date again.
    digita(j->dtp_MovimentoData, QStringLiteral("25032024"));
    PassaParaCampo(j->edt_MovimentoParcelas);
    QCOMPARE(j->dtp_EfetivacaoData->date(), QDate(2024, 3, 25));
    preenche(QStringLiteral("MOVIDA"));
    QVERIFY(j->sbt_MovimentoGravarClick());
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
    QCOMPARE(efetivacao(10), QStringLiteral("25/03/2024 25/03/2024"));
}

namespace {

// A new entry filled in the editor, in a language, under the program's
// rules on input.
struct InclusaoComRegras
{
    RegrasEntrada regras;
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;

    bool abre(const QString &idioma)
    {
        if (!t.prepara(idioma) || !t.ativa())
            return false;
        preencheInclusao(t.j, QDate(2024, 3, 20), QStringLiteral("1"));
        return true;
    }
};

} // namespace

// A key held with Alt types nothing into the editor (English, whose
// buttons take none of these letters), and a letter composed with a dead
// key goes through the boxes' rule as a key does: each box shows one of its
// words, and the entry saved stores the words shown.
void TstEdicaoPeriodo::caixasSemAltNemComposta()
{
    InclusaoComRegras i;
    QVERIFY(i.abre(QStringLiteral("I")));
    TfrmMovimentoConsultaPeriodo *j = i.t.j;
    QTest::keyClick(j->cbo_MovimentoDebCre, Qt::Key_C);
    QCOMPARE(j->cbo_MovimentoDebCre->currentText(), QStringLiteral("CREDIT"));
    for (QWidget *w : std::initializer_list<QWidget *>{j->cbo_MovimentoDebCre, j->cbo_BaixadoSimNao,
                                                       j->edt_MovimentoDescricao, j->dtp_MovimentoData,
                                                       j->edt_MovimentoValorPrevisto}) {
        PassaParaCampo(w);
        QTRY_VERIFY(w->hasFocus());
        const QString antes = ValorDoControle(w);
        DigitaComAlt();
        QCOMPARE(ValorDoControle(w), antes);
    }
    // Composed: any letter but the boxes' own gives their default word.
    CompoeLetra(j->cbo_MovimentoDebCre, QStringLiteral("í"));
    CompoeLetra(j->cbo_BaixadoSimNao, QStringLiteral("í"));
    QCOMPARE(j->cbo_MovimentoDebCre->currentText(), QStringLiteral("DEBIT"));
    QCOMPARE(j->cbo_BaixadoSimNao->currentText(), QStringLiteral("NO"));
    QVERIFY(j->sbt_MovimentoGravarClick());
    QVERIFY2(i.caixa.chamadas().isEmpty(), qPrintable(i.caixa.textos().join(QLatin1Char(';'))));
    QSqlQuery q(i.t.m.outra());
    QVERIFY(q.exec(QStringLiteral("select MOV_DEBCRE, MOV_BAIXADO, MOV_DESMOV from MOVIMENTO where MOV_SEQUE = 9")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString().trimmed() + q.value(1).toString().trimmed() + q.value(2).toString().trimmed(),
             QStringLiteral("DNALUGUEL"));
}

// The wheel over the period's dates and the editor's dates and boxes while
// the description has the focus: every value kept, the focus where it was.
void TstEdicaoPeriodo::rodaNaoMudaCamposSemFoco()
{
    InclusaoComRegras i;
    QVERIFY(i.abre(QStringLiteral("E")));
    TfrmMovimentoConsultaPeriodo *j = i.t.j;
    PassaParaCampo(j->edt_MovimentoDescricao);
    QTRY_VERIFY(j->edt_MovimentoDescricao->hasFocus());
    for (QWidget *w : std::initializer_list<QWidget *>{j->dtp_DataInicial, j->dtp_DataFinal, j->dtp_MovimentoData,
                                                       j->dtp_EfetivacaoData, j->cbo_MovimentoDebCre,
                                                       j->cbo_BaixadoSimNao}) {
        const QString antes = ValorDoControle(w);
        for (int entalhes : {1, -1}) {
            GiraRoda(w, entalhes);
            QCOMPARE(ValorDoControle(w), antes);
            QVERIFY(j->edt_MovimentoDescricao->hasFocus());
        }
    }
}

QTEST_MAIN(TstEdicaoPeriodo)
#include "tst_edicaoperiodo.moc"
