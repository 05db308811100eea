#include "tests/periodquery/edicaoteste.h"

#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "entries/gravacaoconferida.h"
#include "periodquery/listagemperiodo.h"
#include "entries/lancamento.h"
#include "periodquery/editorperiodo.h"
#include "periodquery/frmmovimentoexcluiperiodo.h"
#include "periodquery/substituicaoperiodo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <algorithm>

// Two desktops on one database: between the period query's run and a write
// from its listing, another connection (in this process, on the same
// engine) renumbers the entries as Corrigir Sequencial does, or changes a
// listed entry. A write lands on the entry that was read or nowhere: after
// a renumbering nothing is written and the user is asked to run the query
// again; an entry whose written columns another desktop changed is left as
// it is and told, the others written. The single-entry saves (in-place
// editor, entry form) check the entry the same way.
class TstDuasMesas : public QObject
{
    Q_OBJECT

private slots:
    void substituicaoDepoisDeRenumerar_data();
    void substituicaoDepoisDeRenumerar();
    void substituicaoNaoSobrescreve();
    void acoesDepoisDeRenumerar_data();
    void acoesDepoisDeRenumerar();
    void baixaNaoSobrescreve();
    void gravacaoUnicaDepoisDeRenumerar_data();
    void gravacaoUnicaDepoisDeRenumerar();
    void saldosDaListagemLida_data();
    void saldosDaListagemLida();
};

namespace {

enum class Acao { Baixa, Estorna, Exclui, Imagens, Dialogo };
enum class Mudanca { Renumera, Troca, Descricao, Observacao };

struct DuasMesas : EdicaoTeste
{
    CaixaMensagemRoteirizada caixa;

    template <typename W> W *w(const QString &nome) { return j->findChild<W *>(nome); }

    // Corrigir Sequencial on the other desktop: the entries numbered again
    // in movement-date order (the book's entry 7 is its oldest).
    bool renumera()
    {
        const int ordem[] = {7, 1, 2, 3, 4, 5, 6, 8};
        if (!m.executa(QStringLiteral("update MOVIMENTO set MOV_SEQUE = MOV_SEQUE + 1000")))
            return false;
        for (int i = 0; i < 8; ++i)
            if (!m.executa(QStringLiteral("update MOVIMENTO set MOV_SEQUE = ? where MOV_SEQUE = ?"),
                           {i + 1, ordem[i] + 1000}))
                return false;
        return true;
    }

    // The replace panel over the listing, the whole observation replaced.
    void substituiObservacao(const QString &por)
    {
        j->sbt_SubstituiDescricaoClick();
        w<QRadioButton>(QStringLiteral("rb_ObservacaoSubstituir"))->click();
        w<QLineEdit>(QStringLiteral("edt_ObservacaoSubstituir"))->setText(QString());
        w<QLineEdit>(QStringLiteral("edt_ObservacaoSubstituirPor"))->setText(por);
        caixa.limpa();
        m.mensagens.clear();
        w<QToolButton>(QStringLiteral("sbt_MovimentoSubstituir"))->click();
    }

    // The database's messages shown: the last one asks for the query again.
    bool pediuNovaConsulta() const
    {
        return !m.mensagens.isEmpty()
               && m.mensagens.last().texto.contains(GravacaoConferida::TextoConsultarNovamente(QStringLiteral("P")));
    }

    QString observacao(int seq)
    {
        QSqlQuery q(m.outra());
        q.exec(QStringLiteral("select MOV_OBSERVACAO from MOVIMENTO where MOV_SEQUE = %1").arg(seq));
        return q.next() ? q.value(0).toString() : QStringLiteral("(none)");
    }
};

} // namespace

Q_DECLARE_METATYPE(Acao)
Q_DECLARE_METATYPE(Mudanca)

// The bulk replace after the other desktop renumbered: nothing is written
// (not into the entries that now carry the listed numbers), the user is
// asked to run the query again. Over a listing sorted by date and by
// description.
void TstDuasMesas::substituicaoDepoisDeRenumerar_data()
{
    QTest::addColumn<int>("ordem");
    QTest::newRow("date order") << 0;
    QTest::newRow("description order") << 4;
}

void TstDuasMesas::substituicaoDepoisDeRenumerar()
{
    QFETCH(int, ordem);
    DuasMesas t;
    QVERIFY(t.prepara());
    t.j->dbg_MovimentoConsultaPeriodoTitleClick(ordem);
    QVERIFY(t.renumera());
    const QStringList antes = t.armazenados();
    t.substituiObservacao(QStringLiteral("NOVA"));
    QCOMPARE(t.armazenados(), antes);
    QVERIFY2(t.pediuNovaConsulta(), qPrintable(t.m.mensagens.isEmpty() ? QString() : t.m.mensagens.last().texto));
    QCOMPARE(t.caixa.textos().last(), QStringLiteral("Feita(s) 0 Substituição(ões)"));
    // Run again, the query reads the new numbers and the replace goes.
    QVERIFY(t.consulta(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    QList<int> listados = t.listados();
    std::sort(listados.begin(), listados.end());
    QCOMPARE(listados, (QList<int>{4, 5, 6, 7}));
    t.substituiObservacao(QStringLiteral("NOVA"));
    QVERIFY(t.m.mensagens.isEmpty());
    for (int seq : {4, 5, 6, 7})
        QCOMPARE(t.observacao(seq), QStringLiteral("NOVA"));
    QCOMPARE(t.observacao(3), QString());
}

// The other desktop changed a listed entry's observation: the replace of
// every observation leaves that one as the other desktop wrote it, writes
// the others and says so; a change of another column is kept as well.
void TstDuasMesas::substituicaoNaoSobrescreve()
{
    DuasMesas t;
    QVERIFY(t.prepara());
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = 'DO OUTRO' where MOV_SEQUE = 5")));
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_VALREA = 99.99 where MOV_SEQUE = 6")));
    t.substituiObservacao(QStringLiteral("NOVA"));
    QVERIFY(t.m.mensagens.isEmpty());
    QCOMPARE(t.caixa.textos(),
             (QStringList{GravacaoConferida::TextoDeixados(1, QStringLiteral("P")).replace(u'\r', u'\n'),
                          QStringLiteral("Feita(s) 3 Substituição(ões)")}));
    QCOMPARE(t.observacao(3), QStringLiteral("NOVA"));
    QCOMPARE(t.observacao(4), QStringLiteral("NOVA"));
    QCOMPARE(t.observacao(5), QStringLiteral("DO OUTRO"));
    QCOMPARE(t.observacao(6), QStringLiteral("NOVA"));
    QSqlQuery q(t.m.outra());
    QVERIFY(q.exec(QStringLiteral("select cast(MOV_VALREA as varchar(20)) from MOVIMENTO where MOV_SEQUE = 6"))
            && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("99.99"));
}

// Every row action and the delete dialog, after the other desktop
// renumbered: nothing written, the user asked to run the query again.
void TstDuasMesas::acoesDepoisDeRenumerar_data()
{
    QTest::addColumn<Acao>("acao");
    QTest::newRow("post") << Acao::Baixa;
    QTest::newRow("unpost") << Acao::Estorna;
    QTest::newRow("delete selected") << Acao::Exclui;
    QTest::newRow("delete pictures") << Acao::Imagens;
    QTest::newRow("delete dialog, whole listing") << Acao::Dialogo;
}

void TstDuasMesas::acoesDepoisDeRenumerar()
{
    QFETCH(Acao, acao);
    DuasMesas t;
    QVERIFY(t.prepara(QStringLiteral("P"), [&t] {
        return t.m.executa(QStringLiteral("update MOVIMENTO set MOV_IMAGEM1 = ? where MOV_SEQUE between 1 and 8"),
                           {QByteArray("\x89PNG picture bytes", 18)});
    }));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.renumera());
    const QStringList antes = t.armazenados();
    t.seleciona({3, 5, 6});
    t.caixa.responde(6);  // Yes to the question
    t.m.mensagens.clear();
    switch (acao) {
    case Acao::Baixa: j->Baixar1Click(); break;
    case Acao::Estorna: j->EstornarBaixa1Click(); break;
    case Acao::Exclui: j->ExcluirLancamentosSelecionados1Click(); break;
    case Acao::Imagens: j->ExcluiImagensdosLancamentos1Click(); break;
    case Acao::Dialogo: {
        QPointer<TfrmMovimentoExcluiPeriodo> d = new TfrmMovimentoExcluiPeriodo(j);
        d->show();
        d->rb_RegistrosDoPeriodo->setChecked(true);
        d->sbt_MovimentoExcluirClick();
        delete d.data();
        break;
    }
    }
    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(t.contador(), qint64(8));
    QVERIFY2(t.pediuNovaConsulta(), qPrintable(t.m.mensagens.isEmpty() ? QString() : t.m.mensagens.last().texto));
}

// Posting entries after the other desktop unposted one of them and posted
// another: the one it unposted stays unposted (the listing still showed it
// posted, nothing to write), the one it posted too is left as it is and
// told, the others are posted.
void TstDuasMesas::baixaNaoSobrescreve()
{
    DuasMesas t;
    QVERIFY(t.prepara());
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_BAIXADO = 'N' where MOV_SEQUE = 3")));
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_BAIXADO = 'S' where MOV_SEQUE = 5")));
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_BAIXADO = 'N' where MOV_SEQUE = 6")));
    t.seleciona({3, 4, 5});
    t.caixa.limpa();
    t.j->Baixar1Click();
    QVERIFY(t.m.mensagens.isEmpty());
    QCOMPARE(t.caixa.textos(),
             QStringList{GravacaoConferida::TextoDeixados(1, QStringLiteral("P")).replace(u'\r', u'\n')});
    QStringList baixados;
    QSqlQuery q(t.m.outra());
    q.exec(QStringLiteral("select MOV_SEQUE, MOV_BAIXADO from MOVIMENTO where MOV_SEQUE between 3 and 6 "
                          "order by MOV_SEQUE"));
    while (q.next())
        baixados << q.value(0).toString() + q.value(1).toString().trimmed();
    QCOMPARE(baixados, (QStringList{"3N", "4S", "5S", "6N"}));
}

// A single entry changed from a listing read before the renumbering: the
// in-place editor's alter and the entry form's save write nothing (not
// into the entry that now has the number) and ask for the list again.
void TstDuasMesas::gravacaoUnicaDepoisDeRenumerar_data()
{
    QTest::addColumn<bool>("formulario");
    QTest::newRow("in-place editor") << false;
    QTest::newRow("entry form") << true;
}

void TstDuasMesas::gravacaoUnicaDepoisDeRenumerar()
{
    QFETCH(bool, formulario);
    DuasMesas t;
    QVERIFY(t.prepara());
    TdmPrincipal *dm = t.m.dm.get();
    ClientDataSet *lista = t.listagem();
    if (formulario) {
        lista = dm->cds_MovimentoCadastra;
        lista->close();
        lista->setCommandText(Lancamento::SqlListagem(QStringLiteral("P")));
        lista->setParam(QStringLiteral("CODCON"), 3);
        lista->setParam(QStringLiteral("DATINI"), QDate(2024, 1, 1));
        QVERIFY2(lista->open(), qPrintable(lista->lastError()));
    }
    QVERIFY(lista->locate(QStringLiteral("MOV_SEQUE"), 3));
    const EditorPeriodo::Linha linha = EditorPeriodo::LinhaAtual(lista);
    EditorPeriodo::Campos c = EditorPeriodo::CamposDaLinha(linha, QStringLiteral("P"));
    c.descricao = QStringLiteral("ALTERADA");
    const auto plano = EditorPeriodo::Parcelas(c, QStringLiteral("A"), false, {}, {}, QStringLiteral("P"));
    Lancamento::Gravacao g = EditorPeriodo::MontaGravacao(c, QStringLiteral("A"), linha, plano);
    g.lista = lista;

    QVERIFY(t.renumera());
    const QStringList antes = t.armazenados();
    QString erro;
    QVERIFY(!Lancamento::Grava(dm, g, QStringLiteral("P"), &erro));
    QCOMPARE(erro, GravacaoConferida::TextoConsultarNovamente(QStringLiteral("P")));
    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(lista->changeCount(), 0);

    // Read again, the entry is found by its new number and changed.
    if (formulario) {
        lista->close();
        QVERIFY(lista->open());
    } else {
        QVERIFY(t.consulta(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    }
    QVERIFY(lista->locate(QStringLiteral("MOV_SEQUE"), 4));
    const EditorPeriodo::Linha nova = EditorPeriodo::LinhaAtual(lista);
    QCOMPARE(nova.descricao, QStringLiteral("ALUGUEL LOJA"));
    g = EditorPeriodo::MontaGravacao(c, QStringLiteral("A"), nova, plano);
    g.lista = lista;
    QVERIFY2(Lancamento::Grava(dm, g, QStringLiteral("P"), &erro), qPrintable(erro));
    QSqlQuery q(t.m.outra());
    QVERIFY(q.exec(QStringLiteral("select MOV_DESMOV from MOVIMENTO where MOV_SEQUE = 4")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("ALTERADA"));
}

// The other desktop changes the book while the query's listing is walked,
// after the read and before its running balances are written back. A
// balance goes to the entry it was computed for or nowhere: when a listed
// entry is no longer the one read, nothing of the run is stored and the
// user is asked to run the query again, which then stores every balance
// under the entries' new numbers. A change that leaves the listed entries
// as they were read does not stop the write.
//
// The listing (accounts 3 to 8, March 2024, previous balance 60,00) reads
// 3 ALUGUEL LOJA 270,00, 4 O'BRIEN 230,00, 5 MERCADO 174,45 and
// 6 ALUGUEL GARAGEM 244,45.
void TstDuasMesas::saldosDaListagemLida_data()
{
    QTest::addColumn<Mudanca>("mudanca");
    QTest::addColumn<bool>("recusa");
    QTest::addColumn<QStringList>("depois");  // the balances stored once the query ran again
    const QStringList livro = {"1:0", "2:0", "3:27000", "4:23000", "5:17445", "6:24445", "7:0", "8:0"};
    QTest::newRow("renumbered in date order")
        << Mudanca::Renumera << true
        << QStringList{"1:0", "2:0", "3:0", "4:27000", "5:23000", "6:17445", "7:24445", "8:0"};
    // Two listed entries swap numbers: each would get the other's balance.
    QTest::newRow("two entries swap numbers")
        << Mudanca::Troca << true
        << QStringList{"1:0", "2:0", "3:23000", "4:27000", "5:17445", "6:24445", "7:0", "8:0"};
    QTest::newRow("a description changed") << Mudanca::Descricao << true << livro;
    QTest::newRow("an observation changed") << Mudanca::Observacao << false << livro;
}

void TstDuasMesas::saldosDaListagemLida()
{
    QFETCH(Mudanca, mudanca);
    QFETCH(bool, recusa);
    QFETCH(QStringList, depois);
    DuasMesas t;
    QVERIFY(t.prepara());
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_SALDO = 0")));
    const QStringList zerados = t.saldosArmazenados();

    // The other desktop writes when the walk starts, the listing read.
    ConsultaAtual &c = t.j->consulta();
    const ProgressoListagem regua = c.progresso;
    bool mudou = false;
    bool escreveu = false;
    c.progresso = [&](int feitos, int total, bool visivel) {
        if (visivel && !mudou) {
            mudou = true;
            switch (mudanca) {
            case Mudanca::Renumera: escreveu = t.renumera(); break;
            case Mudanca::Troca:
                escreveu = t.m.executa(QStringLiteral("update MOVIMENTO set MOV_SEQUE = 1003 where MOV_SEQUE = 3"))
                           && t.m.executa(QStringLiteral("update MOVIMENTO set MOV_SEQUE = 3 where MOV_SEQUE = 4"))
                           && t.m.executa(QStringLiteral("update MOVIMENTO set MOV_SEQUE = 4 where MOV_SEQUE = 1003"));
                break;
            case Mudanca::Descricao:
                escreveu = t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = 'FEIRA' where MOV_SEQUE = 5"));
                break;
            case Mudanca::Observacao:
                escreveu = t.m.executa(QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = 'X' where MOV_SEQUE = 5"));
                break;
            }
        }
        regua(feitos, total, visivel);
    };
    t.m.mensagens.clear();
    QVERIFY(t.consulta(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    QVERIFY(mudou && escreveu);
    QCOMPARE(t.m.mensagens.isEmpty(), !recusa);
    if (recusa) {
        QVERIFY2(t.pediuNovaConsulta(), qPrintable(t.m.mensagens.last().texto));
        QCOMPARE(t.saldosArmazenados(), zerados);
        // The screen still shows what the listing read computes.
        QCOMPARE(t.j->lbl_TotalSaldo->text(), QStringLiteral("244,45"));
        t.m.mensagens.clear();
        QVERIFY(t.consulta(QDate(2024, 3, 1), QDate(2024, 3, 31)));
        QVERIFY(t.m.mensagens.isEmpty());
    }
    QCOMPARE(t.saldosArmazenados(), depois);
}

QTEST_MAIN(TstDuasMesas)
#include "tst_duasmesas.moc"
