#include "tests/periodquery/edicaoteste.h"

#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "periodquery/acoesperiodo.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/frmmovimentoexcluiperiodo.h"
#include "tests/support/cliquedata.h"
#include "tests/support/filtrosdatas.h"

#include <QAbstractItemModelTester>
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// The period query's row actions and its delete dialog on the database:
// each action on a selection holding a 370-character observation and a
// description equal to an old marker text, refused halfway by a trigger
// (nothing stays, the user is told, the listing runs again) and carried
// out; both delete choices answered Yes and No, on an empty listing too,
// and the entry counter.
class TstAcoesPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void recusaNoMeio_data();
    void recusaNoMeio();
    void baixaEEstorno();
    void excluiSelecionados();
    void excluiImagens();
    void duplica();
    void duplicaComRecusaDeChecagem();
    void duplicaCancelada();
    void dialogoExclusao_data();
    void dialogoExclusao();
    void dialogoExclusaoRecusada();
    void aberturas();
    void alteracaoFicaNaEntrada_data();
    void alteracaoFicaNaEntrada();
    void alteracaoEmOutraOrdemFicaNaLinha();
    void acoesVoltamAEntrada();
    void exclusaoRespondidaNaoFicaNaEntrada();
    void filtroMudadoFicaNaEntrada();
    void dataDescendenteMantidaAposGravar();
    void periodoMostradoEOListado();
    void botaoDePeriodoEncerraADigitacao_data();
    void botaoDePeriodoEncerraADigitacao();
    void navegadorSelecionaALinhaAtual();
    void cancelarVoltaAOrdemNomeada_data();
    void cancelarVoltaAOrdemNomeada();
};

namespace {

enum class Acao { Baixa, Estorna, Exclui, Imagens, Duplica };

const QString Marca = QStringLiteral("EXCLUIRRRR REGISTROOOO 20/01/1999");

// Entry 3 with a full observation that ends in the old duplicate marker,
// entry 5 described by the old delete marker, pictures on 3, 5 and 6.
bool marcaLivro(EdicaoTeste &t)
{
    const QString observacao = QString(351, QLatin1Char('O')) + QStringLiteral("DUUUPPPLLLIIICCCAAA");
    return t.m.executa(QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = ? where MOV_SEQUE = 3"), {observacao})
           && t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = ? where MOV_SEQUE = 5"), {Marca})
           && t.m.executa(QStringLiteral("update MOVIMENTO set MOV_IMAGEM1 = ?, MOV_OBSIMG1 = 'NOTA' "
                                         "where MOV_SEQUE in (3, 5, 6)"),
                          {QByteArray("\x89PNG picture bytes", 18)});
}

Duplicacao::Escolha escolha(const QDate &data, const QString &previsto = QStringLiteral("0,00"))
{
    Duplicacao::Escolha e;
    e.confirmada = true;
    e.dataMovimento = data;
    e.dataEfetivacao = data;
    e.valorPrevisto = previsto;
    return e;
}

void executa(TfrmMovimentoConsultaPeriodo *j, Acao acao)
{
    switch (acao) {
    case Acao::Baixa: j->Baixar1Click(); break;
    case Acao::Estorna: j->EstornarBaixa1Click(); break;
    case Acao::Exclui: j->ExcluirLancamentosSelecionados1Click(); break;
    case Acao::Imagens: j->ExcluiImagensdosLancamentos1Click(); break;
    case Acao::Duplica: j->sbt_MovimentoDuplicaClick(); break;
    }
}

struct EscolheDuplicacao
{
    explicit EscolheDuplicacao(const Duplicacao::Escolha &e)
    {
        TfrmMovimentoConsultaPeriodo::DefineEscolhaDuplicacao(
            [this, e](TfrmMovimentoConsultaPeriodo &, const std::optional<Money> &p, const std::optional<Money> &r) {
                previsto = p;
                realizado = r;
                ++chamadas;
                return e;
            });
    }
    ~EscolheDuplicacao() { TfrmMovimentoConsultaPeriodo::DefineEscolhaDuplicacao({}); }
    std::optional<Money> previsto, realizado;
    int chamadas = 0;
};

// A dozen entries of account 3 in May 2024, one a day from 01/05 (numbers
// 21 to 32), none posted, their descriptions in another order than their
// dates; the query of May run over them, with the book's today (12/03/2024)
// outside the period, in the window made active.
const char *const DescricoesMaio[] = {"KIWI",  "BANANA", "LIMAO", "ABACATE", "GOIABA", "CAJU",
                                      "MANGA", "DAMASCO", "FIGO", "JACA",    "ERVA",   "HORTELA"};

bool preparaMaio(EdicaoTeste &t, const QString &idioma = QStringLiteral("P"))
{
    const bool ok = t.prepara(idioma, [&t] {
        for (int i = 0; i < 12; ++i)
            if (!t.lancamento(21 + i, 3, QDate(2024, 5, 1 + i), QDate(2024, 5, 1 + i), 7, 3,
                              QLatin1String(DescricoesMaio[i]), QStringLiteral("%1.00").arg(10 * (i + 1)),
                              QStringLiteral("%1.00").arg(10 * (i + 1)), QStringLiteral("D"), QStringLiteral("N")))
                return false;
        return true;
    });
    return ok && t.consulta(QDate(2024, 5, 1), QDate(2024, 5, 31)) && t.listados().size() == 12 && t.ativa();
}

// The entry the listing's current row is, and the grid showing that row.
int atual(EdicaoTeste &t)
{
    ClientDataSet *d = t.listagem();
    if (!d->isActive() || d->isEmpty()
        || t.j->dbg_MovimentoConsultaPeriodo->currentIndex().row() != d->recNo())
        return -1;
    return int(d->asInteger(QStringLiteral("MOV_SEQUE")));
}

// A click on that entry's row, as the user chooses it: current and selected.
bool clica(EdicaoTeste &t, int seq)
{
    const int linha = int(t.listados().indexOf(seq));
    QTableView *g = t.j->dbg_MovimentoConsultaPeriodo;
    if (linha < 0)
        return false;
    const QModelIndex celula = t.j->ds_MovimentoConsulta->index(linha, 1);
    g->scrollTo(celula);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celula).center());
    return atual(t) == seq && g->selectionModel()->selectedRows().size() == 1;
}

QString armazenado(EdicaoTeste &t, int seq, const char *coluna)
{
    QSqlQuery q(t.m.outra());
    if (!q.exec(QStringLiteral("select cast(%1 as varchar(400)) from MOVIMENTO where MOV_SEQUE = %2")
                    .arg(QLatin1String(coluna))
                    .arg(seq))
        || !q.next())
        return QStringLiteral("none");
    return q.value(0).toString().trimmed();
}

// The current entry edited, its realised value typed, then saved as the
// user saves: "enter" on the last field, "F3" in the value, or the Save
// "botao".
void alteraRealizado(TfrmMovimentoConsultaPeriodo *j, const QString &valor, const QString &modo)
{
    j->sbt_MovimentoEditar->click();
    PassaParaCampo(j->edt_MovimentoValorRealizado);
    QTest::keyClicks(j->edt_MovimentoValorRealizado, valor);
    if (modo == QLatin1String("enter")) {
        PassaParaCampo(j->cbo_BaixadoSimNao);
        QTest::keyClick(j->cbo_BaixadoSimNao, Qt::Key_Return);
    } else if (modo == QLatin1String("F3")) {
        QTest::keyClick(j->edt_MovimentoValorRealizado, Qt::Key_F3);
    } else {
        QTest::mouseClick(j->sbt_MovimentoGravar, Qt::LeftButton);
    }
}

// The current row is the only one drawn selected.
bool soAtualSelecionada(EdicaoTeste &t)
{
    const QItemSelectionModel *s = t.j->dbg_MovimentoConsultaPeriodo->selectionModel();
    return s->selectedRows().size() == 1 && s->isRowSelected(t.listagem()->recNo(), QModelIndex());
}

// That entry duplicated to 20/05 through its click and the dialog: the
// listing then remembers it as the source.
bool duplicaPara20(EdicaoTeste &t, int seq)
{
    EscolheDuplicacao dialogo(escolha(QDate(2024, 5, 20)));
    if (!clica(t, seq))
        return false;
    t.j->sbt_MovimentoDuplicaClick();
    return dialogo.chamadas == 1 && t.j->consulta().SequencialLembrado == seq;
}

} // namespace

Q_DECLARE_METATYPE(Acao)

void TstAcoesPeriodo::recusaNoMeio_data()
{
    QTest::addColumn<Acao>("acao");
    QTest::addColumn<QString>("gatilho");
    QTest::newRow("baixar") << Acao::Baixa << "before update as begin if (old.MOV_SEQUE = 5)";
    // Entry 5 is not posted: unposting does not write it, but entry 6.
    QTest::newRow("estornar") << Acao::Estorna << "before update as begin if (old.MOV_SEQUE = 6)";
    QTest::newRow("excluir") << Acao::Exclui << "before delete as begin if (old.MOV_SEQUE = 5)";
    QTest::newRow("imagens") << Acao::Imagens << "before update as begin if (old.MOV_SEQUE = 5)";
    QTest::newRow("duplicar") << Acao::Duplica
                              << "before insert as begin if (new.MOV_DESMOV = 'EXCLUIRRRR REGISTROOOO 20/01/1999')";
}

void TstAcoesPeriodo::recusaNoMeio()
{
    QFETCH(Acao, acao);
    QFETCH(QString, gatilho);
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara(QStringLiteral("P"), [&t] { return marcaLivro(t); }));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QAbstractItemModelTester tester(j->ds_MovimentoConsulta, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList antes = t.armazenados();
    const QString totalAntes = j->lbl_TotalDebitosPeriodo->text();
    QVERIFY(t.recusa(gatilho));
    EscolheDuplicacao dialogo(escolha(QDate(2024, 3, 25)));
    t.seleciona({3, 5, 6});
    caixa.responde(6);
    executa(j, acao);

    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(t.contador(), qint64(8));
    QCOMPARE(Parametros(t.m.dm.get()).seqMovimento(), qint64(8));
    QCOMPARE(t.m.mensagens.size(), 1);
    QVERIFY2(t.m.mensagens.first().texto.contains(QLatin1String("refused by the test")),
             qPrintable(t.m.mensagens.first().texto));
    // The listing ran again: what is stored, with its totals.
    QCOMPARE(t.listados(), (QList<int>{3, 4, 5, 6}));
    QCOMPARE(j->lbl_QuantidadeCategorias->text(), QStringLiteral("4"));
    QCOMPARE(j->lbl_TotalDebitosPeriodo->text(), totalAntes);
    QCOMPARE(t.listagem()->changeCount(), 0);
    QVERIFY(!t.listagem()->controlsDisabled());
    QCOMPARE(ExcluiuMovimento, QStringLiteral("N"));
}

void TstAcoesPeriodo::baixaEEstorno()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    const auto baixados = [&t] {
        QStringList r;
        QSqlQuery q(t.m.outra());
        q.exec(QStringLiteral("select MOV_SEQUE, MOV_BAIXADO from MOVIMENTO where MOV_SEQUE between 3 and 6 "
                              "order by MOV_SEQUE"));
        while (q.next())
            r << q.value(0).toString() + q.value(1).toString().trimmed();
        return r;
    };
    QCOMPARE(baixados(), (QStringList{"3S", "4S", "5N", "6S"}));
    // Nothing selected: the current row.
    j->dbg_MovimentoConsultaPeriodo->clearSelection();
    QVERIFY(t.vaiPara(5));
    j->Baixar1Click();
    QCOMPARE(baixados(), (QStringList{"3S", "4S", "5S", "6S"}));
    QVERIFY(j->consulta().SequenciaisSelecionados.isEmpty());
    t.seleciona({3, 4, 6});
    j->EstornarBaixa1Click();
    QCOMPARE(baixados(), (QStringList{"3N", "4N", "5S", "6N"}));
    QVERIFY(j->EstornaBaixa.isEmpty());
    QVERIFY(t.m.mensagens.isEmpty());
    // The listing shows the stored words.
    QVERIFY(t.listagem()->locate(QStringLiteral("MOV_SEQUE"), 4));
    QCOMPARE(t.listagem()->asString(QStringLiteral("BAIXADO")), QStringLiteral("NÃO"));

    // Select all, then back to the row the walk started from.
    QVERIFY(t.vaiPara(5));
    j->SelecionarTodososRegistros1Click();
    QCOMPARE(j->consulta().SequenciaisSelecionados, (QList<int>{3, 4, 5, 6}));
    QCOMPARE(t.listagem()->asInteger(QStringLiteral("MOV_SEQUE")), qint64(5));
}

void TstAcoesPeriodo::excluiSelecionados()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara(QStringLiteral("P"), [&t] { return marcaLivro(t); }));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // Answered No: nothing goes.
    t.seleciona({4, 5});
    caixa.responde(7);
    const QStringList antes = t.armazenados();
    j->ExcluirLancamentosSelecionados1Click();
    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(caixa.chamadas().last().texto,
             QStringLiteral("Confirma a Exclusão \ndo(s) Registro(s) Selecionado(s) ?"));
    // Yes: the two go, the entry described like the old marker and the
    // others stay; the counter stays while 8 is there.
    t.seleciona({4, 5});
    caixa.responde(6);
    j->ExcluirLancamentosSelecionados1Click();
    QCOMPARE(t.listados(), (QList<int>{3, 6}));
    QCOMPARE(t.armazenados().size(), antes.size() - 2);
    QCOMPARE(t.contador(), qint64(8));
    QVERIFY(t.m.mensagens.isEmpty());
    // The highest numbers gone: the counter comes down to what is left.
    QVERIFY(t.consulta(QDate(2024, 3, 1), QDate(2024, 4, 30)));
    QCOMPARE(t.listados(), (QList<int>{3, 6, 8}));
    t.seleciona({6, 8});
    caixa.responde(6);
    j->ExcluirLancamentosSelecionados1Click();
    QCOMPARE(t.listados(), (QList<int>{3}));
    QCOMPARE(t.contador(), qint64(7));
    // The last rows gone: only Incluir and Cancelar of the row buttons.
    t.seleciona({3});
    caixa.responde(6);
    j->ExcluirLancamentosSelecionados1Click();
    QVERIFY(t.listados().isEmpty());
    QVERIFY(j->sbt_MovimentoIncluir->isEnabled());
    QVERIFY(j->sbt_MovimentoCancelar->isEnabled());
    QVERIFY(!j->sbt_MovimentoEditar->isEnabled());
    QVERIFY(!j->sbt_MovimentoPesquisar->isEnabled());
    QCOMPARE(t.contador(), qint64(7));
}

void TstAcoesPeriodo::excluiImagens()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara(QStringLiteral("P"), [&t] { return marcaLivro(t); }));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(j->ExcluiImagensdosLancamentos1->isVisible());
    caixa.responde(7);
    j->ExcluiImagensdosLancamentos1Click();
    QSqlQuery q(t.m.outra());
    const auto comImagem = [&q] {
        q.exec(QStringLiteral("select count(*) from MOVIMENTO where MOV_IMAGEM1 is not null or "
                              "MOV_OBSIMG1 is not null"));
        q.next();
        const int n = q.value(0).toInt();
        q.finish();
        return n;
    };
    QCOMPARE(comImagem(), 3);
    caixa.responde(6);
    j->ExcluiImagensdosLancamentos1Click();
    QCOMPARE(caixa.chamadas().last().texto, QStringLiteral("Confirma a Exclusão ?"));
    QCOMPARE(comImagem(), 0);
    QVERIFY(!j->ExcluiImagensdosLancamentos1->isVisible());
    QVERIFY(t.m.mensagens.isEmpty());
}

void TstAcoesPeriodo::duplica()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara(QStringLiteral("P"), [&t] { return marcaLivro(t); }));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    const QStringList antes = t.armazenados();
    const qint64 saldoAnterior = j->consulta().totais.saldoAnterior.centavos;

    // One row: the dialog starts from its values.
    {
        EscolheDuplicacao dialogo(escolha(QDate(2024, 3, 25), QStringLiteral("1.234,56")));
        t.seleciona({4});
        j->sbt_MovimentoDuplicaClick();
        QCOMPARE(dialogo.chamadas, 1);
        QCOMPARE(dialogo.previsto->cents(), qint64(4000));
        QCOMPARE(dialogo.realizado->cents(), qint64(4000));
    }
    QSqlQuery q(t.m.outra());
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    QVERIFY(q.exec(QStringLiteral("select MOV_VALPRE, MOV_VALREA, MOV_DATMOV, MOV_BAIXADO from MOVIMENTO "
                                  "where MOV_SEQUE = 9")) && q.next());
    QCOMPARE(Money::fromSqlValue(q.value(0))->cents(), qint64(123456));
    QCOMPARE(Money::fromSqlValue(q.value(1))->cents(), qint64(4000));
    QCOMPARE(q.value(2).toDate(), QDate(2024, 3, 25));
    QCOMPARE(q.value(3).toString().trimmed(), QStringLiteral("N"));
    q.finish();

    // Three rows, one before the period: consecutive numbers, the sources
    // unchanged, the copies without pictures, the observation whole.
    {
        EscolheDuplicacao dialogo(escolha(QDate(2024, 2, 15)));
        t.seleciona({3, 5, 6});
        j->sbt_MovimentoDuplicaClick();
        QVERIFY(!dialogo.previsto);
    }
    QCOMPARE(t.contador(), qint64(12));
    const QStringList depois = t.armazenados();
    for (int s : {1, 2, 3, 4, 5, 6, 7, 8})
        QCOMPARE(depois.at(s - 1), antes.at(s - 1));
    QVERIFY(q.exec(QStringLiteral("select MOV_SEQUE, MOV_DESMOV, char_length(MOV_OBSERVACAO), MOV_IMAGEM1, "
                                  "MOV_DATMOV, MOV_BAIXADO from MOVIMENTO where MOV_SEQUE > 9 order by MOV_SEQUE")));
    QStringList copias;
    while (q.next())
        copias << QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(q.value(0).toInt())
                      .arg(q.value(1).toString())
                      .arg(q.value(2).toInt())
                      .arg(q.value(3).isNull() ? QStringLiteral("-") : QStringLiteral("img"))
                      .arg(q.value(4).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                           q.value(5).toString().trimmed());
    q.finish();
    QCOMPARE(copias, (QStringList{"10 ALUGUEL LOJA 370 - 15/02/2024 N", "11 " + Marca + " 0 - 15/02/2024 N",
                                  "12 ALUGUEL GARAGEM 0 - 15/02/2024 N"}));
    // Copies before the period: the previous balance was read again
    // (+210,00 - 55,55 + 70,00).
    QCOMPARE(j->consulta().totais.saldoAnterior.centavos, saldoAnterior + 21000 - 5555 + 7000);
    // It ends on the first source row, selected.
    QCOMPARE(j->consulta().SequenciaisSelecionados, (QList<int>{3}));
    QCOMPARE(t.listagem()->asInteger(QStringLiteral("MOV_SEQUE")), qint64(3));
    QVERIFY(caixa.chamadas().isEmpty());
    QVERIFY(t.m.mensagens.isEmpty());
}

void TstAcoesPeriodo::duplicaComRecusaDeChecagem()
{
    // Entry 6 without a description: no copy, its message; the other is
    // copied.
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara(QStringLiteral("I"), [&t] {
        return t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = '' where MOV_SEQUE = 6"));
    }));
    EscolheDuplicacao dialogo(escolha(QDate(2024, 3, 28)));
    t.seleciona({4, 6});
    t.j->sbt_MovimentoDuplicaClick();
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().texto, QStringLiteral("Invalid Description"));
    QCOMPARE(t.contador(), qint64(9));
    QSqlQuery q(t.m.outra());
    QVERIFY(q.exec(QStringLiteral("select MOV_DESMOV from MOVIMENTO where MOV_SEQUE = 9")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("O'BRIEN 50%_OFF"));
}

void TstAcoesPeriodo::duplicaCancelada()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara());
    const QStringList antes = t.armazenados();
    Duplicacao::Escolha e = escolha(QDate(2024, 3, 28));
    e.confirmada = false;
    EscolheDuplicacao dialogo(e);
    t.seleciona({4, 5});
    t.j->sbt_MovimentoDuplicaClick();
    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(t.contador(), qint64(8));
    QVERIFY(t.j->consulta().SequenciaisSelecionados.isEmpty());
}

void TstAcoesPeriodo::dialogoExclusao_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<bool>("todos");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<int>("atual");
    QTest::addColumn<QList<int>>("ficam");
    QTest::addColumn<qint64>("contador");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("pergunta");

    const QList<int> todos = {1, 2, 3, 4, 5, 6, 7, 8};
    const QString confirma = QStringLiteral("Confirma a Exclusão ?");
    const QString periodo = QStringLiteral("Confirma a Exclusão\nde Todos os Registros do \nPeríodo e Filtros Atuais");
    QTest::newRow("atual sim") << "P" << QDate(2024, 3, 1) << false << 6 << 4 << QList<int>{1, 2, 3, 5, 6, 7, 8}
                               << qint64(8) << "Atenção" << confirma;
    QTest::newRow("atual nao") << "P" << QDate(2024, 3, 1) << false << 7 << 4 << todos << qint64(8) << "Atenção"
                               << confirma;
    QTest::newRow("periodo sim") << "P" << QDate(2024, 3, 1) << true << 6 << 4 << QList<int>{1, 2, 7, 8}
                                 << qint64(8) << "Atenção" << periodo;
    QTest::newRow("periodo nao") << "P" << QDate(2024, 3, 1) << true << 7 << 4 << todos << qint64(8) << "Atenção"
                                 << periodo;
    QTest::newRow("o mais alto") << "P" << QDate(2024, 4, 1) << false << 6 << 8
                                 << QList<int>{1, 2, 3, 4, 5, 6, 7} << qint64(7) << "Atenção" << confirma;
    QTest::newRow("listagem vazia atual") << "P" << QDate(2024, 5, 1) << false << 6 << 0 << todos << qint64(8)
                                          << "Atenção" << confirma;
    QTest::newRow("listagem vazia periodo") << "P" << QDate(2024, 5, 1) << true << 6 << 0 << todos << qint64(8)
                                            << "Atenção" << periodo;
    QTest::newRow("F atual") << "F" << QDate(2024, 3, 1) << false << 6 << 5 << QList<int>{1, 2, 3, 4, 6, 7, 8}
                             << qint64(8) << "Atención" << "Confirma Borrar?";
    QTest::newRow("F periodo") << "F" << QDate(2024, 3, 1) << true << 7 << 5 << todos << qint64(8) << "Attention"
                               << "Confirmer supprimer\ntoute la période?";
}

void TstAcoesPeriodo::dialogoExclusao()
{
    QFETCH(QString, idioma);
    QFETCH(QDate, inicio);
    QFETCH(bool, todos);
    QFETCH(int, resposta);
    QFETCH(int, atual);
    QFETCH(QList<int>, ficam);
    QFETCH(qint64, contador);
    QFETCH(QString, titulo);
    QFETCH(QString, pergunta);

    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara(idioma));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.consulta(inicio, inicio.addMonths(1).addDays(-1)));
    if (atual)
        QVERIFY(t.vaiPara(atual));
    else
        QVERIFY(t.listados().isEmpty());
    QPointer<TfrmMovimentoExcluiPeriodo> d = new TfrmMovimentoExcluiPeriodo(j);
    d->show();
    QVERIFY(d->rb_RegistroAtual->isChecked());
    (todos ? d->rb_RegistrosDoPeriodo : d->rb_RegistroAtual)->setChecked(true);
    caixa.responde(resposta);
    d->sbt_MovimentoExcluirClick();

    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().titulo, titulo);
    QCOMPARE(caixa.chamadas().first().texto, pergunta);
    QCOMPARE(caixa.chamadas().first().tipo, 36);
    QSqlQuery q(t.m.outra());
    QVERIFY(q.exec(QStringLiteral("select MOV_SEQUE from MOVIMENTO order by MOV_SEQUE")));
    QList<int> armazenados;
    while (q.next())
        armazenados << q.value(0).toInt();
    q.finish();
    QCOMPARE(armazenados, ficam);
    QCOMPARE(t.contador(), contador);
    QVERIFY(t.m.mensagens.isEmpty());
    QCOMPARE(ExcluiuMovimento, QStringLiteral("N"));
    // The editor that showed the entry is gone; the dialog closed.
    QVERIFY(!j->pg_MovimentoCadastra->isVisible());
    QTRY_VERIFY(d.isNull());
    // The listing ran again.
    QList<int> listados;
    for (int s : ficam)
        if (s >= 3 && s <= 6 && inicio.month() == 3)
            listados << s;
        else if (s == 8 && inicio.month() == 4)
            listados << s;
    QCOMPARE(t.listados(), listados);
    QCOMPARE(j->lbl_QuantidadeCategorias->text(), QString::number(listados.size()));
    if (listados.isEmpty()) {
        QVERIFY(j->sbt_MovimentoIncluir->isEnabled());
        QVERIFY(!j->sbt_MovimentoEditar->isEnabled());
        QVERIFY(!j->sbt_MovimentoExcluir->isEnabled());
    }
}

void TstAcoesPeriodo::dialogoExclusaoRecusada()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    const QStringList antes = t.armazenados();
    const QString debitos = j->lbl_TotalDebitosPeriodo->text();
    QVERIFY(debitos != QLatin1String("0,00"));
    QVERIFY(t.recusa(QStringLiteral("before delete as begin if (old.MOV_SEQUE = 5)")));
    auto *d = new TfrmMovimentoExcluiPeriodo(j);
    d->show();
    d->rb_RegistrosDoPeriodo->setChecked(true);
    caixa.responde(6);
    d->sbt_MovimentoExcluirClick();
    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(t.contador(), qint64(8));
    QCOMPARE(t.m.mensagens.size(), 1);
    QVERIFY(t.m.mensagens.first().texto.contains(QLatin1String("refused by the test")));
    // Not left at "0,00": the listing ran again.
    QCOMPARE(t.listados(), (QList<int>{3, 4, 5, 6}));
    QCOMPARE(j->lbl_TotalDebitosPeriodo->text(), debitos);
    QCOMPARE(j->lbl_QuantidadeCategorias->text(), QStringLiteral("4"));
}

void TstAcoesPeriodo::aberturas()
{
    // The windows of higher folders open through their openers; the
    // spreadsheet button opens the print dialog in spreadsheet-only mode.
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QStringList abertas;
    QString modo;
    bool gradeHabilitada = true;
    using A = TfrmMovimentoConsultaPeriodo::Abertura;
    for (A a : {A::Impressao, A::Graficos, A::Recibo})
        TfrmMovimentoConsultaPeriodo::DefineAbertura(a, [&, a](const ConsultaAtual &consulta, QWidget *janela) {
            abertas << QString::number(int(a));
            modo = ModoSomenteExcel;
            QVERIFY(&consulta == &j->consulta());
            QVERIFY(janela == j);
            gradeHabilitada = j->dbg_MovimentoConsultaPeriodo->isEnabled();
            // Whatever the window does to the listing's current row.
            t.listagem()->last();
        });
    QVERIFY(t.vaiPara(4));
    j->sbt_ExportaExcelClick();
    QCOMPARE(abertas, QStringList{"0"});
    QCOMPARE(modo, QStringLiteral("P"));
    QVERIFY(!gradeHabilitada);
    QVERIFY(ModoSomenteExcel.isEmpty());
    QVERIFY(j->dbg_MovimentoConsultaPeriodo->isEnabled());
    QCOMPARE(t.listagem()->asInteger(QStringLiteral("MOV_SEQUE")), qint64(4));
    j->sbt_MovimentoImprimirClick();
    QCOMPARE(modo, QString());
    j->sbt_MovimentoGraficosClick();
    QCOMPARE(t.listagem()->asInteger(QStringLiteral("MOV_SEQUE")), qint64(4));
    j->sbt_ReciboClick();
    QCOMPARE(abertas, (QStringList{"0", "0", "1", "2"}));
    QVERIFY(j->dbg_MovimentoConsultaPeriodo->isEnabled());
    for (A a : {A::Impressao, A::Graficos, A::Recibo})
        TfrmMovimentoConsultaPeriodo::DefineAbertura(a, {});
}

// --- the current row after an action --------------------------------------------------------

void TstAcoesPeriodo::alteracaoFicaNaEntrada_data()
{
    QTest::addColumn<QString>("modo");
    QTest::newRow("Enter on the last field") << "enter";
    QTest::newRow("F3") << "F3";
    QTest::newRow("the Save button") << "botao";
}

// An entry in the middle changed and saved: it is the current, selected
// row afterwards, and Edit loads it (not the last row, nor today's).
void TstAcoesPeriodo::alteracaoFicaNaEntrada()
{
    QFETCH(QString, modo);
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QCOMPARE(atual(t), 32);
    QVERIFY(clica(t, 26));
    alteraRealizado(j, QStringLiteral("99"), modo);
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
    QVERIFY(j->ModoLancamentoPeriodo.isEmpty());
    QCOMPARE(armazenado(t, 26, "MOV_VALREA"), QStringLiteral("99.00"));
    QCOMPARE(atual(t), 26);
    QVERIFY(soAtualSelecionada(t));
    j->sbt_MovimentoEditar->click();
    QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("CAJU"));
    QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("99,00"));
    j->CancelaEdicao();
}

// Sorted by description, the ninth row changed and saved: the ninth row is
// current again, as the save remembered it.
void TstAcoesPeriodo::alteracaoEmOutraOrdemFicaNaLinha()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    j->dbg_MovimentoConsultaPeriodoTitleClick(4);
    QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_DESMOV_ASC"));
    const int nona = t.listados().at(8);
    QCOMPARE(armazenado(t, nona, "MOV_DESMOV"), QStringLiteral("JACA"));
    QVERIFY(clica(t, nona));
    QCOMPARE(t.listagem()->recNo(), 8);
    alteraRealizado(j, QStringLiteral("77"), QStringLiteral("botao"));
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
    QCOMPARE(armazenado(t, nona, "MOV_VALREA"), QStringLiteral("77.00"));
    QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_DESMOV_ASC"));
    QCOMPARE(t.listagem()->recNo(), 8);
    QCOMPARE(atual(t), nona);
    // Drawn selected, as Enter and F3 leave it.
    QVERIFY(soAtualSelecionada(t));
}

// After a duplicate (which remembers its source), another entry posted,
// unposted, then its description replaced: it is current after each, so
// that the next action falls on it.
void TstAcoesPeriodo::acoesVoltamAEntrada()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(duplicaPara20(t, 22));
    QCOMPARE(t.listados().size(), 13);
    QCOMPARE(atual(t), 22);

    QVERIFY(clica(t, 27));
    j->Baixar1Click();
    QCOMPARE(armazenado(t, 27, "MOV_BAIXADO"), QStringLiteral("S"));
    QCOMPARE(atual(t), 27);
    j->EstornarBaixa1Click();
    QCOMPARE(armazenado(t, 27, "MOV_BAIXADO"), QStringLiteral("N"));
    QCOMPARE(atual(t), 27);

    j->sbt_SubstituiDescricaoClick();
    QVERIFY(j->gb_Substituir->isVisible());
    j->gb_Substituir->findChild<QRadioButton *>(QStringLiteral("rb_DescricaoSubstituir"))->click();
    const auto campo = [j](const char *nome) { return j->gb_Substituir->findChild<QLineEdit *>(QLatin1String(nome)); };
    campo("edt_DescricaoSubstituir")->setText(QStringLiteral("MANGA"));
    campo("edt_DescricaoSubstituirPor")->setText(QStringLiteral("MANGA ROSA"));
    caixa.limpa();
    j->gb_Substituir->findChild<QToolButton *>(QStringLiteral("sbt_MovimentoSubstituir"))->click();
    QCOMPARE(caixa.textos().last(), QStringLiteral("Feita(s) 1 Substituição(ões)"));
    QCOMPARE(armazenado(t, 27, "MOV_DESMOV"), QStringLiteral("MANGA ROSA"));
    QCOMPARE(atual(t), 27);
    QVERIFY(t.m.mensagens.isEmpty());
}

// The current entry posted, then Delete with "the current record" answered
// No: the listing runs again and the posted entry is still current (not
// the remembered source of a duplicate, nor the last row).
void TstAcoesPeriodo::exclusaoRespondidaNaoFicaNaEntrada()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(duplicaPara20(t, 22));
    QVERIFY(clica(t, 27));
    j->Baixar1Click();
    QCOMPARE(atual(t), 27);
    const QStringList antes = t.armazenados();
    for (bool periodo : {false, true}) {
        QPointer<TfrmMovimentoExcluiPeriodo> d = new TfrmMovimentoExcluiPeriodo(j);
        d->show();
        (periodo ? d->rb_RegistrosDoPeriodo : d->rb_RegistroAtual)->setChecked(true);
        caixa.limpa();
        caixa.responde(7);
        QTest::mouseClick(d->sbt_MovimentoExcluir, Qt::LeftButton);
        QCOMPARE(caixa.chamadas().size(), 1);
        QTRY_VERIFY(d.isNull());
        QCOMPARE(t.armazenados(), antes);
        QCOMPARE(t.listados().size(), 13);
        QCOMPARE(atual(t), 27);
    }
    // A delete confirmed keeps the usual rules: 27 is gone.
    QPointer<TfrmMovimentoExcluiPeriodo> d = new TfrmMovimentoExcluiPeriodo(j);
    d->show();
    caixa.responde(6);
    QTest::mouseClick(d->sbt_MovimentoExcluir, Qt::LeftButton);
    QCOMPARE(t.listados().size(), 12);
    QVERIFY(!t.listados().contains(27));
}

// Sorted by description, a row clicked, then the posted or not-posted box
// changed: the listing runs again and the clicked entry is still current
// while it is listed.
void TstAcoesPeriodo::filtroMudadoFicaNaEntrada()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(clica(t, 25));
    j->Baixar1Click();
    j->dbg_MovimentoConsultaPeriodoTitleClick(4);
    QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_DESMOV_ASC"));
    QVERIFY(clica(t, 28));
    QVERIFY(t.listagem()->recNo() != 8);
    const auto caixaFiltro = [&](QCheckBox *c) {
        QTest::mouseClick(j->btn_Filtro, Qt::LeftButton);
        QVERIFY(c->isVisible());
        QVERIFY(c->isEnabled());
        const bool antes = c->isChecked();
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        QCOMPARE(c->isChecked(), !antes);
    };
    // Posted ones out: 25 goes, 28 stays current.
    caixaFiltro(j->chb_Baixados);
    QCOMPARE(t.listados().size(), 11);
    QVERIFY(!t.listados().contains(25));
    QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_DESMOV_ASC"));
    QCOMPARE(atual(t), 28);
    caixaFiltro(j->chb_Baixados);
    QCOMPARE(t.listados().size(), 12);
    QCOMPARE(atual(t), 28);
    // Not posted ones out: 28 is no longer listed; the rules choose a row.
    caixaFiltro(j->chb_NaoBaixados);
    QCOMPARE(t.listados(), QList<int>{25});
    QCOMPARE(atual(t), 25);
}

// Sorted by date descending ("DATA <"), an entry changed and saved: the
// rows stay descending under that title, the entry current.
void TstAcoesPeriodo::dataDescendenteMantidaAposGravar()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    j->dbg_MovimentoConsultaPeriodoTitleClick(0);
    QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_DATMOV_DESC"));
    QVERIFY(j->ds_MovimentoConsulta->title(0).endsWith(QLatin1String(" <")));
    const QList<int> descendente = {32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21};
    QCOMPARE(t.listados(), descendente);
    QVERIFY(clica(t, 26));
    for (const QString &modo : {QStringLiteral("botao"), QStringLiteral("F3")}) {
        alteraRealizado(j, modo == QLatin1String("F3") ? QStringLiteral("66") : QStringLiteral("55"), modo);
        QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
        QCOMPARE(t.listados(), descendente);
        QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_DATMOV_DESC"));
        QVERIFY(j->ds_MovimentoConsulta->title(0).endsWith(QLatin1String(" <")));
        QCOMPARE(atual(t), 26);
        QVERIFY(soAtualSelecionada(t));
    }
    QCOMPARE(armazenado(t, 26, "MOV_VALREA"), QStringLiteral("66.00"));
}

// A period of the 10th to the 20th typed and queried, Cancelar, F2 with
// the dates untouched: the "to" date still shows the 20th, and the listing
// is that period's, as it was the first time.
void TstAcoesPeriodo::periodoMostradoEOListado()
{
    CaixaMensagemRoteirizada caixa;
    FiltrosDatas datas;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QTest::mouseClick(j->sbt_MovimentoCancelar, Qt::LeftButton);
    QVERIFY(CliqueNaData(j->dtp_DataInicial, 1));
    QTest::keyClicks(j->dtp_DataInicial, QStringLiteral("10052024"));
    QVERIFY(CliqueNaData(j->dtp_DataFinal, 1));
    QTest::keyClicks(j->dtp_DataFinal, QStringLiteral("20052024"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    const QList<int> dez = {30, 31, 32};
    QCOMPARE(t.listados(), dez);
    for (int vez = 0; vez < 2; ++vez) {
        QTest::mouseClick(j->sbt_MovimentoCancelar, Qt::LeftButton);
        QCOMPARE(j->dtp_DataFinal->date(), QDate(2024, 5, 20));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(j->dtp_DataInicial->date(), QDate(2024, 5, 10));
        QCOMPARE(j->dtp_DataFinal->date(), QDate(2024, 5, 20));
        QCOMPARE(j->consulta().filtroConsultado.dataFinal, QDate(2024, 5, 20));
        QCOMPARE(t.listados(), dez);
    }
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
}

void TstAcoesPeriodo::botaoDePeriodoEncerraADigitacao_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QDate>("inicial");
    QTest::addColumn<QDate>("final");
    QTest::newRow("month forward") << "btn_DataInicialAvancaMes" << QDate(2024, 6, 1) << QDate(2024, 6, 30);
    QTest::newRow("January to this month") << "btn_JaneiroMesAtual" << QDate(2024, 1, 1) << QDate(2024, 3, 31);
}

// "1" typed into the "from" date, then a period button: the dates it puts
// in stay when another field is clicked, and the query lists them.
void TstAcoesPeriodo::botaoDePeriodoEncerraADigitacao()
{
    QFETCH(QString, botao);
    QFETCH(QDate, inicial);
    QFETCH(QDate, final);
    CaixaMensagemRoteirizada caixa;
    FiltrosDatas datas;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QTest::mouseClick(j->sbt_MovimentoCancelar, Qt::LeftButton);
    QVERIFY(CliqueNaData(j->dtp_DataInicial, 1));
    QTest::keyClicks(j->dtp_DataInicial, QStringLiteral("1"));
    QCOMPARE(j->dtp_DataInicial->date(), QDate(2024, 5, 1));
    auto *b = j->findChild<QAbstractButton *>(botao);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(j->dtp_DataInicial->date(), inicial);
    QCOMPARE(j->dtp_DataFinal->date(), final);
    QTest::mouseClick(j->edt_ContaCodigoInicial, Qt::LeftButton);
    QCOMPARE(j->dtp_DataInicial->date(), inicial);
    QCOMPARE(j->dtp_DataFinal->date(), final);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(j->consulta().filtroConsultado.dataInicial, inicial);
    QCOMPARE(j->consulta().filtroConsultado.dataFinal, final);
}

// A row clicked, then the navigator's last and prior: after each step the
// one row drawn selected is the current row, so the tally and the actions
// on the selected rows take the entry the marker shows. Ctrl still marks
// several rows on purpose.
void TstAcoesPeriodo::navegadorSelecionaALinhaAtual()
{
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QTableView *g = j->dbg_MovimentoConsultaPeriodo;
    QVERIFY(clica(t, 25));
    QTest::mouseClick(j->botoesNavegador[3], Qt::LeftButton);
    QCOMPARE(atual(t), 32);
    QVERIFY(soAtualSelecionada(t));
    QTest::mouseClick(j->botoesNavegador[1], Qt::LeftButton);
    QCOMPARE(atual(t), 31);
    QVERIFY(soAtualSelecionada(t));
    QCOMPARE(j->consulta().SequenciaisSelecionados, QList<int>{31});
    // Delete of the selected rows takes the current entry alone.
    caixa.responde(6);
    j->ExcluirLancamentosSelecionados1Click();
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(armazenado(t, 31, "MOV_DESMOV"), QStringLiteral("none"));
    QCOMPARE(armazenado(t, 25, "MOV_DESMOV"), QStringLiteral("GOIABA"));
    QCOMPARE(t.listados().size(), 11);
    // Rows marked with Ctrl stay marked until the next step.
    QVERIFY(clica(t, 22));
    const QModelIndex outra = j->ds_MovimentoConsulta->index(int(t.listados().indexOf(24)), 1);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, g->visualRect(outra).center());
    QCOMPARE(j->consulta().SequenciaisSelecionados, (QList<int>{22, 24}));
    QTest::mouseClick(j->botoesNavegador[0], Qt::LeftButton);
    QCOMPARE(atual(t), 21);
    QVERIFY(soAtualSelecionada(t));
}

void TstAcoesPeriodo::cancelarVoltaAOrdemNomeada_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("cliques");
    QTest::newRow("Portuguese, date descending") << "P" << 0 << 1;
    QTest::newRow("Italian, date descending") << "T" << 0 << 1;
    QTest::newRow("Spanish, debit descending") << "E" << 5 << 2;
}

// Sorted by a title click, Cancelar, F2: the listing comes back in the
// date order, and the order the print and the sheet name (the grid's
// hint) is the one a first query names.
void TstAcoesPeriodo::cancelarVoltaAOrdemNomeada()
{
    QFETCH(QString, idioma);
    QFETCH(int, coluna);
    QFETCH(int, cliques);
    CaixaMensagemRoteirizada caixa;
    EdicaoTeste t;
    QVERIFY(preparaMaio(t, idioma));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    const QString primeira = j->consulta().TituloOrdemConsulta;
    QCOMPARE(primeira, ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::DicaGrade, idioma));
    const QList<int> ascendentes = t.listados();
    QHeaderView *h = j->dbg_MovimentoConsultaPeriodo->horizontalHeader();
    for (int i = 0; i < cliques; ++i)
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(coluna) + 5, 5));
    QVERIFY(j->consulta().TituloOrdemConsulta != primeira);
    QVERIFY(t.listados() != ascendentes);
    QTest::mouseClick(j->sbt_MovimentoCancelar, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_DATMOV_ASC"));
    QCOMPARE(t.listados(), ascendentes);
    QCOMPARE(j->consulta().TituloOrdemConsulta, primeira);
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->toolTip(), primeira);
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
}

QTEST_MAIN(TstAcoesPeriodo)
#include "tst_acoesperiodo.moc"
