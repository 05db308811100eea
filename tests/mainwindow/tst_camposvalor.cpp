// Every money field of the windows, typed in as people type: a comma over
// the selected amount the field opens with, the keypad's decimal key, and
// an amount of ten digits, whole in sight once the field is left; and the
// largest amount the amount columns keep, stored exactly by each window's
// own save, with no digit past it and no longer amount pasted taken.

#include "principalfixture.h"

#include "core/fontejanela.h"
#include "core/globals.h"
#include "core/moneyedit.h"
#include "core/previarelatorio.h"
#include "entries/frmindicadatamovimentodataefetivacaoduplicar.h"
#include "entries/frmmovimentocadastra.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "receipts/frmdadosrecibo.h"
#include "receipts/frmreciboconsulta.h"
#include "tests/support/mostradointeiro.h"

#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QToolButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// A window brought to where its money fields are typed in.
struct Janela
{
    const char *nome;
    std::function<QWidget *(QWidget *principal)> abre;
    QStringList campos;
};

// The period query over the current month, its query run.
TfrmMovimentoConsultaPeriodo *consultaExecutada(QWidget *principal)
{
    TfrmMovimentoConsultaPeriodo *c = CriaMovimentoConsultaPeriodo(principal);
    c->show();
    QCoreApplication::processEvents();
    c->bbt_MovimentoConsultarClick();
    return c;
}

// The quick receipt over the entry the period query's listing stands on;
// the period query goes with it.
QWidget *reciboRapido(QWidget *principal)
{
    TfrmMovimentoConsultaPeriodo *c = consultaExecutada(principal);
    auto *d = new TfrmDadosRecibo(&c->consulta(), c);
    QObject::connect(d, &QObject::destroyed, c, &QObject::deleteLater);
    d->show();
    return d;
}

// The amount a save stored, as the database's decimal text; the newest
// entry's when no entry number is given.
QString armazenado(ProgramaPrincipal &p, const QString &coluna, const QString &tabela = QStringLiteral("MOVIMENTO"),
                   int sequencia = 0)
{
    QSqlQuery q(p.m.outra());
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    const QString chave = tabela == QLatin1String("RECIBO") ? QStringLiteral("REC_SEQUEN") : QStringLiteral("MOV_SEQUE");
    const QString qual = sequencia > 0 ? QString::number(sequencia)
                                       : QStringLiteral("(select max(%1) from %2)").arg(chave, tabela);
    if (!q.exec(QStringLiteral("select %1 from %2 where %3 = %4").arg(coluna, tabela, chave, qual)) || !q.next())
        return QStringLiteral("nothing stored");
    return Money::fromSqlValue(q.value(0)).value_or(Money::fromCents(-1)).toDecimalText();
}

// The entry form's own save, F3 in the description, of the amount its
// editor holds, with the book's subcategory and category.
void gravaPeloFormulario(TfrmMovimentoCadastra *f, const QString &descricao)
{
    f->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
    f->edt_MovimentoCategoria->setText(QStringLiteral("7"));
    f->edt_MovimentoDescricao->setText(descricao);
    f->edt_MovimentoDescricao->setFocus();
    QTRY_VERIFY(f->edt_MovimentoDescricao->hasFocus());
    QTest::keyClick(f->edt_MovimentoDescricao, Qt::Key_F3);
}

int linhas(ProgramaPrincipal &p, const QString &tabela)
{
    QSqlQuery q(p.m.outra());
    return q.exec(QStringLiteral("select count(*) from %1").arg(tabela)) && q.next() ? q.value(0).toInt() : -1;
}

// The entry the book starts with, listed by the period query of the
// current month.
constexpr int EntradaInicial = 1;

const QList<Janela> &janelas()
{
    static const QList<Janela> lista = {
        {"entry form",
         [](QWidget *principal) -> QWidget * {
             auto *j = new TfrmMovimentoCadastra(principal);
             j->show();
             j->edt_ContaCodigo->setText(QStringLiteral("1"));
             j->sbt_MovimentoContaPesquisaClick();
             j->sbt_MovimentoIncluirClick();
             return j;
         },
         {"edt_MovimentoValorPrevisto", "edt_MovimentoValorRealizado"}},
        {"period query editor",
         [](QWidget *principal) -> QWidget * {
             TfrmMovimentoConsultaPeriodo *c = CriaMovimentoConsultaPeriodo(principal);
             c->show();
             QCoreApplication::processEvents();
             c->bbt_MovimentoConsultarClick();
             c->sbt_MovimentoIncluir->click();
             return c;
         },
         {"edt_MovimentoValorPrevisto", "edt_MovimentoValorRealizado"}},
        {"replace panel",
         [](QWidget *principal) -> QWidget * {
             TfrmMovimentoConsultaPeriodo *c = CriaMovimentoConsultaPeriodo(principal);
             c->show();
             QCoreApplication::processEvents();
             c->bbt_MovimentoConsultarClick();
             c->sbt_SubstituiDescricaoClick();
             c->findChild<QRadioButton *>(QStringLiteral("rb_ValorSubstituir"))->click();
             return c;
         },
         {"edt_ValorSubstituir", "edt_ValorSubstituirPor"}},
        {"duplicate dialog",
         [](QWidget *) -> QWidget * {
             auto *d = new TfrmIndicaDataMovimentoDataEfetivacaoDuplicar;
             d->show();
             return d;
         },
         {"edt_ValorPrevistoParaDuplicar", "edt_ValorRealizadoParaDuplicar"}},
        {"receipts",
         [](QWidget *) -> QWidget * {
             auto *r = new TfrmReciboConsulta;
             r->show();
             r->sbt_ReciboIncluirClick();
             return r;
         },
         {"edt_ReciboValor"}},
        {"quick receipt", reciboRapido, {"edt_ValorRecibo"}},
        {"period search",
         [](QWidget *principal) -> QWidget * {
             TfrmMovimentoConsultaPeriodo *c = consultaExecutada(principal);
             c->sbt_MovimentoPesquisar->click();
             c->rb_MovimentoPesquisaPorValorClick();
             return c;
         },
         {"edt_MovimentoPesquisaPorValorInicial", "edt_MovimentoPesquisaPorValorFinal"}},
    };
    return lista;
}

// Closes the window when the case ends, passed or not: the next opens its
// own.
struct Aberta
{
    QPointer<QWidget> w;
    ~Aberta()
    {
        if (w) {
            w->close();
            delete w.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The window active and its money field shown with the focus, reached
    // as Tab reaches it; null when any of it fails.
    MoneyEdit *focaCampo(const QString &campo) const
    {
        QApplication::setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w))
            return nullptr;
        auto *e = w->findChild<MoneyEdit *>(campo);
        if (!e || !e->isVisible())
            return nullptr;
        e->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([e] { return e->hasFocus(); }) ? e : nullptr;
    }
};

// The entry a replace changes holds its first amounts again.
bool voltaEntradaInicial(ProgramaPrincipal &p)
{
    return p.m.executa(QStringLiteral("update MOVIMENTO set MOV_VALPRE = 10, MOV_VALREA = 10 where MOV_SEQUE = ?"),
                       {EntradaInicial});
}

// The point over a character of the field's text, as the field draws it;
// past the field when the text has no such character.
QPoint pontoNoCaractere(QLineEdit *e, int caractere)
{
    const int meio = e->height() / 2;
    int x = 0;
    while (x < e->width() && e->cursorPositionAt(QPoint(x, meio)) <= caractere)
        ++x;
    return QPoint(x - 1, meio);
}

// Where a field's amount is stored: its column, "listed" for the amount a
// replace writes into the listed entries, empty when it stores nothing.
QString colunaGravada(const QString &campo)
{
    if (campo.contains(QLatin1String("Previsto")))
        return QStringLiteral("MOV_VALPRE");
    if (campo.contains(QLatin1String("Realizado")))
        return QStringLiteral("MOV_VALREA");
    if (campo.contains(QLatin1String("Recibo")))
        return QStringLiteral("REC_VALOR");
    if (campo == QLatin1String("edt_ValorSubstituirPor"))
        return QStringLiteral("listed");
    return QString();
}

// The window's own save of the amount its field e holds: the amount
// stored, as the database's decimal text, or what went wrong.
QString gravaPelaJanela(ProgramaPrincipal &p, int janela, QWidget *w, MoneyEdit *e, const QString &coluna)
{
    p.caixa.limpa();
    p.m.mensagens.clear();
    const QString nome = QString::fromLatin1(janelas().at(janela).nome);
    const QString tabela = coluna == QLatin1String("REC_VALOR") ? QStringLiteral("RECIBO") : QStringLiteral("MOVIMENTO");
    const int antes = linhas(p, tabela);
    QString armazenou;
    if (nome == QLatin1String("entry form")) {
        auto *f = qobject_cast<TfrmMovimentoCadastra *>(w);
        gravaPeloFormulario(f, QStringLiteral("LIMITE"));
        armazenou = armazenado(p, coluna);
    } else if (nome == QLatin1String("period query editor")) {
        auto *c = qobject_cast<TfrmMovimentoConsultaPeriodo *>(w);
        c->edt_ContaCodigo->setText(QStringLiteral("1"));
        c->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
        c->edt_MovimentoCategoria->setText(QStringLiteral("7"));
        c->edt_MovimentoDescricao->setText(QStringLiteral("LIMITE"));
        c->MovimentoDEBITO();
        c->BaixadoNAO();
        c->edt_MovimentoDescricao->setFocus();
        if (!c->sbt_MovimentoGravarClick())
            return QStringLiteral("not saved");
        armazenou = armazenado(p, coluna);
    } else if (nome == QLatin1String("replace panel")) {
        auto *c = qobject_cast<TfrmMovimentoConsultaPeriodo *>(w);
        c->findChild<QLineEdit *>(QStringLiteral("edt_ValorSubstituir"))->clear();
        p.caixa.responde(7);  // No to both values
        c->findChild<QToolButton *>(QStringLiteral("sbt_MovimentoSubstituir"))->click();
        armazenou = armazenado(p, c->rb_ValorPrevisto->isChecked() ? QStringLiteral("MOV_VALPRE")
                                                                  : QStringLiteral("MOV_VALREA"),
                             QStringLiteral("MOVIMENTO"), EntradaInicial);
    } else if (nome == QLatin1String("duplicate dialog")) {
        // The period query's duplicate of the entry it stands on, with what
        // the dialog holds when confirmed.
        auto *d = qobject_cast<TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *>(w);
        d->sbt_ConfirmaDatasClick();
        const Duplicacao::Escolha escolha = d->escolha();
        if (!escolha.confirmada)
            return QStringLiteral("not confirmed");
        TfrmMovimentoConsultaPeriodo::DefineEscolhaDuplicacao(
            [escolha](TfrmMovimentoConsultaPeriodo &, const std::optional<Money> &, const std::optional<Money> &) {
                return escolha;
            });
        const Aberta consulta{consultaExecutada(p.janela)};
        qobject_cast<TfrmMovimentoConsultaPeriodo *>(consulta.w.data())->sbt_MovimentoDuplicaClick();
        TfrmMovimentoConsultaPeriodo::DefineEscolhaDuplicacao({});
        armazenou = armazenado(p, coluna);
    } else if (nome == QLatin1String("receipts")) {
        auto *r = qobject_cast<TfrmReciboConsulta *>(w);
        for (QLineEdit *t : {r->edt_ReciboRecebemosde, r->edt_ReciboReferentea, r->edt_ReciboCidade, r->edt_ReciboEmitente})
            t->setText(QStringLiteral("X"));
        r->cbo_ImprimeSimNao->setEditText(QStringLiteral("NÃO"));
        if (!r->sbt_ReciboGravarClick())
            return QStringLiteral("not saved");
        armazenou = armazenado(p, coluna, QStringLiteral("RECIBO"));
    } else if (nome == QLatin1String("quick receipt")) {
        auto *d = qobject_cast<TfrmDadosRecibo *>(w);
        d->edt_ReferenteA->setFocus();
        if (!QTest::qWaitFor([e] { return !e->hasFocus(); }))
            return QStringLiteral("amount not left");
        // No words are written for an amount this large: the user types them.
        d->edt_ValorExtenso1->setText(QStringLiteral("X"));
        if (!d->sbt_ReciboImprimirClick())
            return QStringLiteral("not saved");
        armazenou = armazenado(p, coluna, QStringLiteral("RECIBO"));
    } else {
        return QStringLiteral("no save for this window");
    }
    if (!p.m.mensagens.isEmpty())
        return QStringLiteral("told: ") + p.m.mensagens.first().texto;
    // A new row for every save but the replace, which changes the listed ones.
    const int depois = linhas(p, tabela);
    if (depois != (nome == QLatin1String("replace panel") ? antes : antes + 1))
        return QStringLiteral("%1 rows after %2").arg(depois).arg(antes);
    return armazenou;
}

} // namespace

class TestCamposValor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_programa.reset(); }
    void digitacao_data();
    void digitacao();
    void reciboGravaODigitado();
    void inglesGravaOPonto();
    void cliqueNoZero_data();
    void cliqueNoZero();
    void maiorValor_data();
    void maiorValor();
    void duploCliqueNoZero_data();
    void duploCliqueNoZero();

private:
    std::unique_ptr<ProgramaPrincipal> m_programa;
};

void TestCamposValor::initTestCase()
{
    QVERIFY2(FonteJanelasDisponivel(), "Tahoma (fonts-wine) is not installed");
    DefineFonteJanelas();
    m_programa = std::make_unique<ProgramaPrincipal>();
    QVERIFY(m_programa->prepara());
    // A category, a subcategory and one entry of today, which the period
    // query of the current month lists.
    const QDate hoje = Principal::Agora().date();
    QVERIFY(m_programa->m.executa(QStringLiteral("insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (7, 'ALUGUEL')")));
    QVERIFY(m_programa->m.executa(QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (3, 'CASA')")));
    QVERIFY(m_programa->m.executa(
        QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, MOV_SUBCAT, "
                       "MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO) "
                       "values (?, 1, ?, ?, 7, 3, 'ALUGUEL', 10, 10, 'C', 'N')"),
        {EntradaInicial, hoje, hoje}));
    QVERIFY(m_programa->m.executa(QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = ?"), {EntradaInicial}));
    QVERIFY(m_programa->inicia());
    // The quick receipt previews nothing here.
    DefineVisualizacaoRelatorio([](Report &, QWidget *) {});
}

void TestCamposValor::digitacao_data()
{
    QTest::addColumn<int>("janela");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("inicial"); // selected when the keys come
    QTest::addColumn<QString>("teclas");  // "#": the keypad's decimal key
    QTest::addColumn<qint64>("centavos");
    for (int j = 0; j < janelas().size(); ++j)
        for (const QString &campo : janelas().at(j).campos) {
            const auto linha = [&](const char *caso, const char *idioma = "P") -> QTestData & {
                return QTest::addRow("%s %s: %s", janelas().at(j).nome, qPrintable(campo), caso)
                       << j << campo << QString::fromLatin1(idioma);
            };
            linha(",75 over a selected 0,00") << "0,00" << ",75" << qint64(75);
            linha(",75 over a selected 0,50") << "0,50" << ",75" << qint64(75);
            linha(",75 into an empty field") << "" << ",75" << qint64(75);
            linha("keypad decimal") << "0,00" << "1234#56" << qint64(123456);
            linha("ten digits") << "0,00" << "999999999,99" << qint64(99999999999);
            linha("eight digits") << "0,00" << "12345960" << qint64(1234596000);
            // The point typed: English's decimal mark, dropped elsewhere.
            linha("English point", "I") << "0,00" << "60.5" << qint64(6050);
            linha("English third decimal", "I") << "0,00" << "2.005" << qint64(200);
            linha("Portuguese point", "P") << "0,00" << "1.234,56" << qint64(123456);
        }
}

void TestCamposValor::digitacao()
{
    QFETCH(int, janela);
    QFETCH(QString, campo);
    QFETCH(QString, idioma);
    QFETCH(QString, inicial);
    QFETCH(QString, teclas);
    QFETCH(qint64, centavos);

    IdiomaAtual = idioma;
    const auto volta = qScopeGuard([] { IdiomaAtual = QStringLiteral("P"); });
    const Aberta aberta{janelas().at(janela).abre(m_programa->janela)};
    MoneyEdit *e = aberta.focaCampo(campo);
    QVERIFY2(e, qPrintable(campo));
    e->setText(inicial);
    e->selectAll();
    const QStringList partes = teclas.split(u'#');
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i > 0)
            QTest::keyClick(e, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(e, partes.at(i));
    }
    e->clearFocus();
    QTRY_VERIFY(!e->hasFocus());
    QVERIFY2(e->valor().has_value(), qPrintable(e->text()));
    QCOMPARE(e->valor()->cents(), centavos);
    QVERIFY2(MostradoInteiro(e), qPrintable(e->text()));
}

// A receipt saved with ",75" typed over the value's selected 0,00 stores
// 0.75, not 75.
void TestCamposValor::reciboGravaODigitado()
{
    const auto receipts = std::find_if(janelas().cbegin(), janelas().cend(),
                                       [](const Janela &j) { return QLatin1String(j.nome) == QLatin1String("receipts"); });
    const Aberta aberta{receipts->abre(m_programa->janela)};
    auto *r = qobject_cast<TfrmReciboConsulta *>(aberta.w);
    QVERIFY(r);
    QApplication::setActiveWindow(r);
    QVERIFY(QTest::qWaitForWindowActive(r));
    r->edt_ReciboValor->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(r->edt_ReciboValor->hasFocus());
    r->edt_ReciboValor->setText(QStringLiteral("0,00"));
    r->edt_ReciboValor->selectAll();
    QTest::keyClicks(r->edt_ReciboValor, QStringLiteral(",75"));
    for (QLineEdit *e : {r->edt_ReciboRecebemosde, r->edt_ReciboReferentea, r->edt_ReciboCidade, r->edt_ReciboEmitente})
        e->setText(QStringLiteral("X"));
    r->cbo_ImprimeSimNao->setEditText(QStringLiteral("NÃO"));
    m_programa->caixa.limpa();
    QVERIFY(r->sbt_ReciboGravarClick());
    QSqlQuery q(m_programa->m.outra());
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    QVERIFY(q.exec(QStringLiteral("select REC_VALOR from RECIBO")));
    QVERIFY(q.next());
    QCOMPARE(Money::fromSqlValue(q.value(0)).value_or(Money()).toDecimalText(), QStringLiteral("0.75"));
    QVERIFY(!q.next());
}

// An English entry saved with "12.50" typed stores 12.50.
void TestCamposValor::inglesGravaOPonto()
{
    ProgramaPrincipal &p = *m_programa;
    IdiomaAtual = QStringLiteral("I");
    const auto volta = qScopeGuard([] { IdiomaAtual = QStringLiteral("P"); });
    const Aberta aberta{janelas().at(0).abre(p.janela)};
    auto *f = qobject_cast<TfrmMovimentoCadastra *>(aberta.w);
    QVERIFY(f);
    MoneyEdit *e = aberta.focaCampo(QStringLiteral("edt_MovimentoValorPrevisto"));
    QVERIFY(e);
    QTest::keyClicks(e, QStringLiteral("12.50"));
    QCOMPARE(e->text(), QStringLiteral("12,50"));
    p.caixa.limpa();
    p.m.mensagens.clear();
    const int antes = linhas(p, QStringLiteral("MOVIMENTO"));
    gravaPeloFormulario(f, QStringLiteral("PONTO"));
    QVERIFY(p.m.mensagens.isEmpty());
    QCOMPARE(linhas(p, QStringLiteral("MOVIMENTO")), antes + 1);
    QCOMPARE(armazenado(p, QStringLiteral("MOV_VALPRE")), QStringLiteral("12.50"));
    QCOMPARE(armazenado(p, QStringLiteral("MOV_VALREA")), QStringLiteral("12.50"));
}

// A click at either end of the zero amount, then "10": the field holds 10,
// in the windows where amounts are typed first.
void TestCamposValor::cliqueNoZero_data()
{
    QTest::addColumn<int>("janela");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("esquerda");
    const QStringList nomes = {"entry form", "period query editor", "receipts", "period search"};
    for (int j = 0; j < janelas().size(); ++j) {
        if (!nomes.contains(QLatin1String(janelas().at(j).nome)))
            continue;
        for (const QString &campo : janelas().at(j).campos)
            for (const bool esquerda : {true, false})
                QTest::addRow("%s %s: %s", janelas().at(j).nome, qPrintable(campo), esquerda ? "left" : "right")
                    << j << campo << esquerda;
    }
}

void TestCamposValor::cliqueNoZero()
{
    QFETCH(int, janela);
    QFETCH(QString, campo);
    QFETCH(bool, esquerda);

    const Aberta aberta{janelas().at(janela).abre(m_programa->janela)};
    QWidget *w = aberta.w;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *e = w->findChild<MoneyEdit *>(campo);
    QVERIFY(e && e->isVisible());
    // The editors take amounts once the entry has its description.
    if (auto *d = w->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoDescricao")); d && d->isVisible())
        d->setText(QStringLiteral("ALUGUEL"));
    m_programa->caixa.limpa();
    // Somewhere else first: the click is what enters the field.
    if (e->hasFocus()) {
        const QList<MoneyEdit *> outros = w->findChildren<MoneyEdit *>();
        const auto outro = std::find_if(outros.cbegin(), outros.cend(),
                                        [e](MoneyEdit *o) { return o != e && o->isVisible() && o->isEnabled(); });
        QVERIFY(outro != outros.cend());
        (*outro)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!e->hasFocus());
    }
    e->setText(QStringLiteral("0,00"));
    const QPoint ponto(esquerda ? 3 : e->width() - 4, e->height() / 2);
    QTest::mouseClick(e, Qt::LeftButton, {}, ponto);
    QTRY_VERIFY(e->hasFocus());
    QTest::keyClicks(e, QStringLiteral("10"));
    QCOMPARE(e->text(), QStringLiteral("10"));
    QVERIFY2(m_programa->caixa.chamadas().isEmpty(), qPrintable(m_programa->caixa.textos().join(u'|')));
}

// Each money field that feeds a stored amount takes 999.999.999.999,99,
// the largest amount the amount columns keep, and the window's own save
// stores it exactly; a thirteenth integer digit and a third decimal are
// refused as a second comma is, and a longer amount pasted is refused whole.
void TestCamposValor::maiorValor_data()
{
    QTest::addColumn<int>("janela");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("coluna"); // what the save stores it in; empty: the field stores nothing
    QTest::addColumn<QString>("decimais"); // typed after the twelve digits
    QTest::addColumn<QString>("gravado");
    for (int j = 0; j < janelas().size(); ++j)
        for (const QString &campo : janelas().at(j).campos) {
            const QString coluna = colunaGravada(campo);
            // The quick receipt takes twelve characters typed.
            const bool doze = campo == QLatin1String("edt_ValorRecibo");
            QTest::addRow("%s %s", janelas().at(j).nome, qPrintable(campo))
                << j << campo << coluna << (doze ? "" : ",99") << (doze ? "999999999999.00" : "999999999999.99");
        }
}

void TestCamposValor::maiorValor()
{
    QFETCH(int, janela);
    QFETCH(QString, campo);
    QFETCH(QString, coluna);
    QFETCH(QString, decimais);
    QFETCH(QString, gravado);

    ProgramaPrincipal &p = *m_programa;
    QVERIFY(voltaEntradaInicial(p));
    const Aberta aberta{janelas().at(janela).abre(p.janela)};
    QWidget *w = aberta.w;
    MoneyEdit *e = aberta.focaCampo(campo);
    QVERIFY2(e, qPrintable(campo));
    e->setText(QStringLiteral("0,00"));
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("9999999999999"));
    QCOMPARE(e->text(), QStringLiteral("999999999999"));
    // Seventeen digits pasted over it all: refused whole.
    QApplication::clipboard()->setText(QStringLiteral("12345678901234567"));
    e->selectAll();
    QTest::keySequence(e, QKeySequence::Paste);
    QCOMPARE(e->text(), QStringLiteral("999999999999"));
    e->end(false);
    QTest::keySequence(e, QKeySequence::Paste);
    QCOMPARE(e->text(), QStringLiteral("999999999999"));
    QTest::keyClicks(e, decimais);
    QCOMPARE(e->text(), QStringLiteral("999999999999") + decimais);
    // No third decimal either, typed or pasted.
    QTest::keyClick(e, Qt::Key_9);
    QCOMPARE(e->text(), QStringLiteral("999999999999") + decimais);
    QApplication::clipboard()->setText(QStringLiteral("1,995"));
    e->selectAll();
    QTest::keySequence(e, QKeySequence::Paste);
    QCOMPARE(e->text(), QStringLiteral("999999999999") + decimais);
    e->end(false);
    QCOMPARE(e->valor().value_or(Money()).toDecimalText(), gravado);
    if (coluna.isEmpty())
        return;

    // The window's own save.
    QCOMPARE(gravaPelaJanela(p, janela, w, e, coluna), gravado);
}

// A double click into the zero amount, on its first digit, its comma or its
// last decimal, then "41": the field holds 41, and the window's own save
// stores 41,00 (not 0,41 nor 41,00 typed before the zero's decimals).
void TestCamposValor::duploCliqueNoZero_data()
{
    QTest::addColumn<int>("janela");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("caractere");
    QTest::addColumn<QString>("coluna");
    for (int j = 0; j < janelas().size(); ++j)
        for (const QString &campo : janelas().at(j).campos)
            for (const auto &[onde, caractere] : {std::pair{"left", 0}, std::pair{"middle", 1}, std::pair{"right", 3}})
                QTest::addRow("%s %s: %s", janelas().at(j).nome, qPrintable(campo), onde)
                    << j << campo << caractere << colunaGravada(campo);
}

void TestCamposValor::duploCliqueNoZero()
{
    QFETCH(int, janela);
    QFETCH(QString, campo);
    QFETCH(int, caractere);
    QFETCH(QString, coluna);

    ProgramaPrincipal &p = *m_programa;
    QVERIFY(voltaEntradaInicial(p));
    const Aberta aberta{janelas().at(janela).abre(p.janela)};
    QWidget *w = aberta.w;
    MoneyEdit *e = aberta.focaCampo(campo);
    QVERIFY2(e, qPrintable(campo));
    if (auto *d = w->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoDescricao")); d && d->isVisible())
        d->setText(QStringLiteral("ALUGUEL"));
    e->setText(QStringLiteral("0,00"));
    const QPoint ponto = pontoNoCaractere(e, caractere);
    QVERIFY(ponto.x() < e->width() - 1);
    p.caixa.limpa();
    QTest::mouseDClick(e, Qt::LeftButton, {}, ponto);
    QCOMPARE(e->selectedText(), QStringLiteral("0,00"));
    QTest::keyClicks(e, QStringLiteral("41"));
    QCOMPARE(e->text(), QStringLiteral("41"));
    QVERIFY2(p.caixa.chamadas().isEmpty(), qPrintable(p.caixa.textos().join(u'|')));
    // Another amount keeps the word under the pointer.
    e->setText(QStringLiteral("12,34"));
    e->deselect();
    QTest::mouseDClick(e, Qt::LeftButton, {}, pontoNoCaractere(e, 3));
    QCOMPARE(e->selectedText(), QStringLiteral("34"));
    e->setText(QStringLiteral("41"));
    if (!coluna.isEmpty())
        QCOMPARE(gravaPelaJanela(p, janela, w, e, coluna), QStringLiteral("41.00"));
}

QTEST_MAIN(TestCamposValor)
#include "tst_camposvalor.moc"
