// Every text the charts draw reads whole, over a book of three years with
// ten accounts and twenty categories: the labels along the charts window's
// axis on every page of every kind, the categories' legend, and the value
// marks of the account balances' chart as its preview prints them.

#include "desenhograficoteste.h"
#include "saldocontasteste.h"

#include "core/fontejanela.h"
#include "core/globals.h"
#include "periodquery/execucaoperiodo.h"
#include "summaries/frmmovimentotipograficos.h"
#include "summaries/frmsaldocontas.h"
#include "summaries/graficopaginado.h"

#include <QDateEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// Ten accounts, twenty categories and subcategories, two entries in every
// month of 2024 to 2026 and one a year from 2010 to 2023; amounts of eight
// and nine digits, so the balances of the accounts run to nine digits.
bool livro(ModuloDados &m)
{
    for (int c = 1; c <= 20; ++c) {
        if (c <= 10 && c > 1 && !SaldoContasTeste::conta(m, c, QStringLiteral("CONTA %1").arg(c)))
            return false;
        if (!m.executa(QStringLiteral("update or insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (?, ?)"),
                       {c, QStringLiteral("CATEGORIA %1").arg(c)})
            || !m.executa(QStringLiteral("update or insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (?, ?)"),
                          {c, QStringLiteral("SUBCATEGORIA %1").arg(c)}))
            return false;
    }
    const auto lancamento = [&m](int seq, const QDate &data) {
        const int conta = seq % 10 + 1;
        const int codigo = seq % 20 + 1;
        // Accounts 1, 4, 7 and 10 mostly spend, the others mostly earn.
        const bool debito = (conta % 3 == 1) != (seq % 7 == 0);
        const qint64 centavos = 1234567890LL + qint64(seq) * 987654321LL % 12000000000LL;
        const QString valor = QStringLiteral("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
        return m.executa(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, "
                                        "MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_SEQUE, "
                                        "MOV_BAIXADO) values (?, ?, ?, ?, ?, 'ENTRY', ?, ?, ?, ?, 'S')"),
                         {conta, data, data, codigo, codigo, valor, valor,
                          debito ? QStringLiteral("D") : QStringLiteral("C"), seq});
    };
    int seq = 0;
    for (int ano = 2010; ano <= 2023; ++ano)
        if (!lancamento(++seq, QDate(ano, 6, 15)))
            return false;
    for (int mes = 0; mes < 36; ++mes)
        for (int dia : {5, 20})
            if (!lancamento(++seq, QDate(2024, 1, dia).addMonths(mes)))
                return false;
    return true;
}

// The book's listing for a period, all accounts, and the charts window over it.
struct JanelaGraficos
{
    ModuloDados m;
    ConsultaAtual consulta;
    std::unique_ptr<TfrmMovimentoTipoGraficos> j;

    bool abre(const QString &idioma, const QDate &inicial, const QDate &final)
    {
        IdiomaAtual = idioma;
        if (!m.cria() || !livro(m))
            return false;
        TdmPrincipal *dm = m.dm.get();
        if (!dm->cds_ContaCadastra->open() || !dm->cds_CategoriaCadastra->open()
            || !dm->cds_SubCategoriaCadastra->open())
            return false;
        consulta.listagem = dm->cds_MovimentoConsulta;
        ConsultaAtual::Filtro f;
        f.contaInicial = QStringLiteral("1");
        f.contaFinal = QStringLiteral("10");
        f.dataInicial = inicial;
        f.dataFinal = final;
        f.contendo = f.ou = f.exceto = QStringList(4);
        OpcoesExecucao o;
        o.idioma = idioma;
        o.hoje = final;
        const ResultadoExecucao r = ExecutaConsulta(*dm, consulta, f, o);
        if (!r.ok()) {
            qWarning("%s", qPrintable(r.mensagem));
            return false;
        }
        j = std::make_unique<TfrmMovimentoTipoGraficos>(consulta);
        j->show();
        return QTest::qWaitForWindowExposed(j.get());
    }

    // Draws the kind of that radio and button; the chart shown.
    GraficoPaginado *desenha(const QString &radio, const QString &botao)
    {
        j->findChild<QRadioButton *>(radio)->click();
        j->findChild<QToolButton *>(botao)->click();
        QCoreApplication::processEvents();
        for (GraficoPaginado *g : j->findChildren<GraficoPaginado *>())
            if (g->isVisible())
                return g;
        return nullptr;
    }
};

} // namespace

class TstGraficosInteiros : public QObject
{
    Q_OBJECT

private slots:
    // The windows' Tahoma, which the charts are drawn in.
    void initTestCase()
    {
        QVERIFY2(FonteJanelasDisponivel(), "Tahoma (fonts-wine) is not installed");
        DefineFonteJanelas();
    }
    void cleanup()
    {
        GraficoPaginado::definePrevia({});
        IdiomaAtual = QStringLiteral("P");
    }

    void rotulosDoEixo_data();
    void rotulosDoEixo();
    void legendaDasCategorias_data();
    void legendaDasCategorias();
    void marcasImpressas_data();
    void marcasImpressas();
};

void TstGraficosInteiros::rotulosDoEixo_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QDate>("inicial");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("pontos");
    struct Caso
    {
        const char *nome, *radio, *botao;
        int pontos;
    };
    // Three years: 36 months and the opening point; seventeen years from
    // 2010 for the annual kinds.
    const Caso tres[] = {
        {"monthly balance, line", "rb_GraficoSaldoMensal", "sbt_GraficoSaldoMensalLinha", 37},
        {"monthly balance, bars", "rb_GraficoSaldoMensal", "sbt_GraficoSaldoMensalBarras", 36},
        {"monthly credit and debit", "rb_GraficoDebitoxCreditoMensal", "sbt_GraficoDebitoxCreditoMensalBarras", 36},
        {"monthly planned and realised", "rb_GraficoPrevistoRealizadoMensal",
         "sbt_GraficoPrevistoRealizadoMensalBarras", 36},
        {"general balance, line", "rb_GraficoSaldoGeral", "sbt_GraficoSaldoGeralLinha", 2},
        {"general balance, bars", "rb_GraficoSaldoGeral", "sbt_GraficoSaldoGeralBarras", 2},
    };
    const Caso dezessete[] = {
        {"monthly balance, line", "rb_GraficoSaldoMensal", "sbt_GraficoSaldoMensalLinha", 37},
        {"annual balance, line", "rb_GraficoSaldoAnual", "sbt_GraficoSaldoAnualLinha", 18},
        {"annual balance, bars", "rb_GraficoSaldoAnual", "sbt_GraficoSaldoAnualBarras", 17},
        {"annual credit and debit", "rb_GraficoDebitoxCreditoAnual", "sbt_GraficoDebitoxCreditoAnualBarras", 17},
        {"annual planned and realised", "rb_GraficoPrevistoRealizadoAnual",
         "sbt_GraficoPrevistoRealizadoAnualBarras", 17},
    };
    for (const char *idioma : {"P", "I"}) {
        for (const Caso &c : tres)
            QTest::addRow("%s, 2024 to 2026, %s", idioma, c.nome)
                << QString::fromLatin1(idioma) << QDate(2024, 1, 1) << QString::fromLatin1(c.radio)
                << QString::fromLatin1(c.botao) << c.pontos;
        for (const Caso &c : dezessete)
            QTest::addRow("%s, 2010 to 2026, %s", idioma, c.nome)
                << QString::fromLatin1(idioma) << QDate(2010, 1, 1) << QString::fromLatin1(c.radio)
                << QString::fromLatin1(c.botao) << (c.pontos == 37 ? 14 + 36 + 1 : c.pontos);
    }
}

// The labels under the axis, on every page: each drawn whole and apart
// from the others, the first point's always, and as many as fit.
void TstGraficosInteiros::rotulosDoEixo()
{
    QFETCH(QString, idioma);
    QFETCH(QDate, inicial);
    QFETCH(QString, radio);
    QFETCH(QString, botao);
    QFETCH(int, pontos);
    JanelaGraficos j;
    QVERIFY(j.abre(idioma, inicial, QDate(2026, 12, 31)));
    GraficoPaginado *g = j.desenha(radio, botao);
    QVERIFY(g);
    QCOMPARE(g->quantidadePontos(), pontos);
    for (int pagina = 1;; ++pagina) {
        QCOMPARE(g->paginaAtual(), pagina);
        DesenhoGraficoTeste::VerificaRotulosEixo(*g);
        if (QTest::currentTestFailed()) {
            qWarning("page %d", pagina);
            return;
        }
        if (!j.j->sbt_GraficoProximaPagina->isVisible() || !j.j->sbt_GraficoProximaPagina->isEnabled())
            break;
        j.j->sbt_GraficoProximaPagina->click();
        QCoreApplication::processEvents();
    }
}

void TstGraficosInteiros::legendaDasCategorias_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("botao");
    for (const char *idioma : {"P", "I"}) {
        QTest::addRow("%s, categories", idioma)
            << QString::fromLatin1(idioma) << "rb_GraficoCategoriasGeral" << "sbt_GraficoCategoriasBarras";
        QTest::addRow("%s, subcategories", idioma)
            << QString::fromLatin1(idioma) << "rb_GraficoSubCategoriasGeral" << "sbt_GraficoSubCategoriasBarra";
    }
}

// Twenty codes: the legend over the chart lists every code with its value,
// each entry whole, none over another, all of them clear of the plot.
void TstGraficosInteiros::legendaDasCategorias()
{
    QFETCH(QString, idioma);
    QFETCH(QString, radio);
    QFETCH(QString, botao);
    JanelaGraficos j;
    QVERIFY(j.abre(idioma, QDate(2024, 1, 1), QDate(2026, 12, 31)));
    GraficoPaginado *g = j.desenha(radio, botao);
    QVERIFY(g);
    QStringList entradas;
    for (const GraficoPaginado::Ponto &p : g->pontos(QStringLiteral("Series4")))
        entradas << p.rotulo + QLatin1Char(' ') + Money::fromCents(std::llround(p.valor * 100)).toString(Money::Grouped);
    QCOMPARE(entradas.size(), 20);
    DesenhoGraficoTeste::VerificaLegenda(*g, entradas);
}

void TstGraficosInteiros::marcasImpressas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::newRow("P") << QStringLiteral("P");
    QTest::newRow("I") << QStringLiteral("I");
}

// The balances of the ten accounts printed through the chart's preview:
// on paper and in the preview every value mark keeps the room around its
// text that it has on screen, and no two marks meet.
void TstGraficosInteiros::marcasImpressas()
{
    QFETCH(QString, idioma);
    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(livro(m));
    QVERIFY(m.dm->cds_ContaCadastra->open());
    IdiomaAtual = idioma;
    TfrmSaldoContas j;
    j.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j));
    j.dtp_DataLimiteSaldo->setDate(QDate(2026, 12, 31));
    j.sbt_SaldoContasPesquisarClick();
    j.sbt_SaldoContasGraficoClick();
    QCoreApplication::processEvents();
    GraficoPaginado *c = j.cht_CreditoxDebitoxSaldoContasBarras;
    QCOMPARE(c->quantidadePontos(), 10);
    DesenhoGraficoTeste::VerificaMarcas(*c, 10);
    if (QTest::currentTestFailed())
        return;
    const QList<DesenhoGraficoTeste::MarcaPintada> naTela = DesenhoGraficoTeste::MarcasPintadas(c->grab().toImage());
    // As the printer gets it and as the preview shows it.
    QImage papel, previa;
    GraficoPaginado::definePrevia([&](GraficoPaginado &g, QWidget *) {
        papel = DesenhoGraficoTeste::Impresso(g);
        previa = DesenhoGraficoTeste::NaPrevia(g);
    });
    j.sbt_SaldoContasImprimirClick();
    QVERIFY(!papel.isNull());
    DesenhoGraficoTeste::VerificaMarcasImpressas(papel, naTela);
    if (QTest::currentTestFailed())
        return;
    DesenhoGraficoTeste::VerificaMarcasImpressas(previa, naTela);
}

QTEST_MAIN(TstGraficosInteiros)
#include "tst_graficosinteiros.moc"
