/*
 * Holds the receipt register's rules, worked on a ClientDataSet and the TdmPrincipal data module:
 * the column fields, sort indexes chosen by a title click, the find passes, the input checks, the
 * save, the deletes and the duplicate. A save runs Verifica, takes a new number through NovoNumero
 * (stored before the row), fills the fields, and then GravaLinha stores the row and moves onto it.
 * Duplica reads each source through DadosDaLinha and saves it through the same Grava. The find
 * holds the grid still with disableControls and releases it around every question and message.
 */
#include "receipts/recibo.h"

#include "core/dmprincipal.h"
#include "core/formatavalor.h"
#include "core/parametros.h"
#include "core/valorporextenso.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"
#include "receipts/reciboconsultatexts.h"

#include <limits>

using namespace ReciboConsultaTexts;

namespace Recibo {

namespace {

const char *const REC_SEQUEN = "REC_SEQUEN";

} // namespace

const QStringList &Campos()
{
    // The order must match the grid's columns. OrdemDoClique and LegendaOrdem index this list by
    // column, guarded by Colunas (8, one per entry).
    static const QStringList campos = {
        QStringLiteral("REC_SEQUEN"),    QStringLiteral("IMAGEM"),        QStringLiteral("REC_DATA"),
        QStringLiteral("REC_VALOR"),     QStringLiteral("REC_RECEBEMOS"), QStringLiteral("REC_REFERENTE"),
        QStringLiteral("REC_CIDADE"),    QStringLiteral("REC_EMITENTE")};
    return campos;
}

// --- sort ----------------------------------------------------------------------

Ordem OrdemDoClique(int coluna, const QString &indiceAtual, const QString &ordemRecibo)
{
    Ordem o;
    if (coluna < 0 || coluna >= Colunas)
        return o;
    const QString campo = Campos().at(coluna);
    const bool alterna = indiceAtual == campo + QStringLiteral("_ASC");
    // For example, clicking column 0 while indiceAtual is "REC_DATA_ASC" after an earlier click
    // gives "REC_SEQUEN_DESC". With "REC_SEQUEN_ASC" current, alterna gives descending; with
    // "REC_SEQUEN_DESC" current, it gives ascending.
    if (coluna == 0 && !(indiceAtual.contains(QLatin1String(REC_SEQUEN)) || ordemRecibo.isEmpty()))
        o.descendente = true;
    else
        o.descendente = alterna;
    o.indice = campo + (o.descendente ? QStringLiteral("_DESC") : QStringLiteral("_ASC"));
    return o;
}

QString LegendaOrdem(int coluna, bool descendente, const QString &idioma)
{
    if (coluna < 0 || coluna >= Colunas)
        return QString();
    // The second index picks the text: 1 for descending, 0 for ascending.
    return TextoNoIdioma(ReciboConsultaTexts::LegendaOrdem[coluna][descendente ? 1 : 0], idioma);
}

QString LegendaPadrao(const QString &idioma)
{
    return LegendaOrdem(0, true, idioma);
}

QString TituloMarcado(const QString &titulo, bool descendente)
{
    return titulo + (descendente ? QStringLiteral(" <") : QStringLiteral(" >"));
}

// --- find ----------------------------------------------------------------------

Money ValorDoTexto(const QString &texto)
{
    // The text is normalised before parsing, and any text that does not parse falls back to a zero
    // Money.
    return Money::parse(FormataValorEdit(texto)).value_or(Money());
}

bool AjustaFaixaValor(QString &inicial, QString &final)
{
    inicial = FormataValorEdit(inicial);
    final = FormataValorEdit(final);
    const Money a = ValorDoTexto(inicial);
    const Money b = ValorDoTexto(final);
    // For example, initial 10 with final 5 warns and leaves both values as they are. Initial 10
    // with final 0 copies the normalised initial into final and does not warn. A final equal to or
    // above the initial is only normalised.
    if (b >= a)
        return false;
    if (!b.isZero())
        return true;
    final = inicial;
    return false;
}

ResultadoPesquisa ExecutaPesquisa(ClientDataSet *cds, const Pesquisa &p, const QString &idioma, const Dialogo &d)
{
    // Nothing is done without a find kind or an open dataset.
    if (p.tipo == TipoPesquisa::Nenhuma || !cds || !cds->isActive())
        return ResultadoPesquisa::NadaFeito;
    const auto informa = [&](const TextoIdiomas &t) {
        if (d.informa)
            d.informa(TextoNoIdioma(t, idioma));
    };

    if (p.tipo == TipoPesquisa::Numero) {
        const QString numero = p.numero.trimmed();
        if (numero.isEmpty()) {
            informa(NumeroInvalido);
            return ResultadoPesquisa::Invalida;
        }
        // REC_SEQUEN is a 32-bit integer: a longer number is no receipt's.
        bool ok = false;
        // A number such as 3000000000 parses as qint64 but is past the qint32 range, so it is
        // reported not found without a locate. Text that is not a number also fails here.
        const qint64 n = numero.toLongLong(&ok);
        if (!ok || n > std::numeric_limits<qint32>::max() || n < std::numeric_limits<qint32>::min()) {
            informa(NumeroNaoEncontrado);
            return ResultadoPesquisa::NaoEncontrado;
        }
        cds->disableControls();
        const bool achou = cds->locate(QLatin1String(REC_SEQUEN), int(n));
        cds->enableControls();
        if (!achou) {
            informa(NumeroNaoEncontrado);
            return ResultadoPesquisa::NaoEncontrado;
        }
        return ResultadoPesquisa::Encontrado;
    }

    // The kinds that walk the rows, asking at each match.
    std::function<bool(int linha)> corresponde;
    // Every text kind asks the same go-on question, except the issuer find, which replaces it
    // below.
    const TextoIdiomas *pergunta = &ContinuaPesquisa;
    // The row the pass starts from. Only the date find moves it, to its first match.
    int inicio = 0;
    const auto campo = [cds](const char *nome) { return cds->fieldIndex(QLatin1String(nome)); };
    const auto textoContido = [&](const char *nome) {
        const int f = campo(nome);
        const QString procurado = p.texto.trimmed();
        // The trimmed text is copied into the closure, and the match is a case-sensitive substring
        // test on the field's text.
        corresponde = [cds, f, procurado](int linha) {
            return cds->valueAt(linha, f).toString().contains(procurado, Qt::CaseSensitive);
        };
    };
    switch (p.tipo) {
    case TipoPesquisa::Data: {
        const int f = campo("REC_DATA");
        const QDate data = p.data;
        corresponde = [cds, f, data](int linha) { return cds->valueAt(linha, f).toDate() == data; };
        // The date find scans ahead for its first match, so a date with no receipt is reported
        // before the pass begins and the pass then starts at that row.
        inicio = -1;
        for (int linha = 0, n = cds->recordCount(); linha < n; ++linha)
            if (corresponde(linha)) {
                inicio = linha;
                break;
            }
        if (inicio < 0) {
            informa(DataNaoEncontrada);
            return ResultadoPesquisa::NaoEncontrado;
        }
        break;
    }
    case TipoPesquisa::Valor: {
        // Cents against cents: exact at any size.
        const int f = campo("REC_VALOR");
        // Both ends are included. A final value below the initial one matches nothing, so the pass
        // ends straight away with the end message. Empty or null amounts never match.
        const qint64 de = p.valorInicial.cents();
        const qint64 ate = p.valorFinal.cents();
        corresponde = [cds, f, de, ate](int linha) {
            const QVariant v = cds->valueAt(linha, f);
            if (!v.isValid() || v.isNull())
                return false;
            const qint64 c = v.toLongLong();
            return c >= de && c <= ate;
        };
        break;
    }
    case TipoPesquisa::Recebemos:
        if (p.texto.trimmed().isEmpty()) {
            informa(RecebemosInvalido);
            return ResultadoPesquisa::Invalida;
        }
        textoContido("REC_RECEBEMOS");
        break;
    case TipoPesquisa::Referente:
        if (p.texto.trimmed().isEmpty()) {
            informa(FimPesquisa);
            return ResultadoPesquisa::Invalida;
        }
        textoContido("REC_REFERENTE");
        break;
    case TipoPesquisa::Cidade:
        if (p.texto.trimmed().isEmpty()) {
            informa(CidadeInvalida);
            return ResultadoPesquisa::Invalida;
        }
        textoContido("REC_CIDADE");
        break;
    case TipoPesquisa::Emitente:
        if (p.texto.trimmed().isEmpty()) {
            informa(EmitenteInvalido);
            return ResultadoPesquisa::Invalida;
        }
        textoContido("REC_EMITENTE");
        pergunta = &ContinuaPesquisaEmitente;
        break;
    default:
        return ResultadoPesquisa::NadaFeito;
    }

    // The grid stands still while the pass walks, and shows each match.
    cds->disableControls();
    // recordCount is read again on each step. The grid is released before each question so it
    // shows the match, and held again when the user goes on. A stop returns with the grid released
    // and the match current.
    for (int linha = inicio; linha < cds->recordCount(); ++linha) {
        if (!corresponde(linha))
            continue;
        cds->setRecNo(linha);
        cds->enableControls();
        // With no continua callback, the pass stops at the first match.
        const bool segue = d.continua ? d.continua(TextoNoIdioma(*pergunta, idioma)) : false;
        if (!segue)
            return ResultadoPesquisa::Parou;
        cds->disableControls();
    }
    // A pass that ran to the end leaves the last row current before the end message.
    cds->last();
    cds->enableControls();
    informa(FimPesquisa);
    return ResultadoPesquisa::Fim;
}

// --- editing --------------------------------------------------------------------

std::optional<Money> ValorDigitado(const QString &texto)
{
    // Points are dropped as thousands separators, so "1.234,56" is parsed as "1234,56". Blank
    // input gives no amount.
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    if (t.isEmpty())
        return std::nullopt;
    return Money::parse(t);
}

bool ValorAceito(const std::optional<Money> &valor)
{
    // Zero is refused, and the limit applies the same way to negative amounts.
    return valor && !valor->isZero() && valor->cents() <= MaximoCentavos && valor->cents() >= -MaximoCentavos;
}

Verificacao Verifica(const Dados &d, const QString &idioma)
{
    // The checks run in order and the first failure is returned, so a bad amount hides an empty
    // payer.
    if (!ValorAceito(ValorDigitado(d.valor)))
        return {Campo::Valor, TextoNoIdioma(ValorInvalido, idioma)};
    if (d.recebemos.isEmpty())
        return {Campo::Recebemos, TextoNoIdioma(PreenchaRecebemos, idioma)};
    if (d.referente.isEmpty())
        return {Campo::Referente, TextoNoIdioma(PreenchaReferente, idioma)};
    if (d.cidade.isEmpty())
        return {Campo::Cidade, TextoNoIdioma(PreenchaCidade, idioma)};
    if (d.emitente.isEmpty())
        return {Campo::Emitente, TextoNoIdioma(PreenchaEmitente, idioma)};
    return {};
}

QPair<QString, QString> ExtensoArmazenado(Money valor)
{
    const QString palavras = ValorPorExtenso(valor).trimmed();
    // For example, words 100 characters long split into 80 and 20. Anything past character 216 is
    // dropped.
    return {palavras.left(80), palavras.mid(80, 136)};
}

QString AvisoSemExtenso(const QString &valorDigitado, const QString &idioma)
{
    // Only Portuguese computes the words, so only Portuguese can warn.
    if (idioma != QLatin1String("P"))
        return QString();
    const std::optional<Money> valor = ValorDigitado(valorDigitado);
    return ValorAceito(valor) && ForaDoExtenso(*valor) ? AvisoForaDoExtenso() : QString();
}

bool RespostaSim(const QString &texto)
{
    // The match is exact and case-sensitive against these five words.
    static const QStringList sim = {QStringLiteral("SIM"), QStringLiteral("YES"), QStringLiteral("SÍ"),
                                    QStringLiteral("OUI"), QStringLiteral("SÌ")};
    return sim.contains(texto);
}

QString PalavraDaTecla(const QString &tecla, const QString &idioma)
{
    // Keys are compared in upper case, so "s" and "S" both give the yes word.
    const QString t = tecla.toUpper();
    if (t == QLatin1String("S") || t == QLatin1String("Y") || t == QLatin1String("O"))
        return TextoNoIdioma(Sim, idioma);
    return TextoNoIdioma(NaoDigitado, idioma);
}

std::optional<qint64> Grava(TdmPrincipal *dm, ClientDataSet *cds, Modo modo, const Dados &d, const QString &idioma)
{
    // The checks run again here so that a failing input returns before the dataset or the counter
    // is touched.
    if (!dm || !cds || !cds->isActive() || !Verifica(d, idioma).ok())
        return std::nullopt;
    // Verifica has already passed ValorAceito, so the optional holds a value here.
    const Money valor = *ValorDigitado(d.valor);
    qint64 numero = 0;
    if (modo == Modo::Altera) {
        // An edit needs a current row. Its number is kept and the row goes into edit state.
        if (cds->isEmpty() || cds->recNo() < 0)
            return std::nullopt;
        numero = cds->asInteger(QLatin1String(REC_SEQUEN));
        cds->edit();
    } else {
        // The counter is stored before the append. If it is refused, the function returns before
        // the dataset changes.
        const std::optional<qint64> novo = NovoNumero(dm);
        if (!novo)
            return std::nullopt;
        numero = *novo;
        cds->append();
        // The int cast keeps the value, because NovoNumero refuses any number past the qint32
        // maximum.
        cds->setValue(QLatin1String(REC_SEQUEN), int(numero));
    }
    cds->setValue(QStringLiteral("REC_DATA"), d.data);
    cds->setValue(QStringLiteral("REC_VALOR"), valor.cents());
    cds->setValue(QStringLiteral("REC_RECEBEMOS"), d.recebemos);
    cds->setValue(QStringLiteral("REC_REFERENTE"), d.referente);
    cds->setValue(QStringLiteral("REC_CIDADE"), d.cidade);
    cds->setValue(QStringLiteral("REC_EMITENTE"), d.emitente);
    cds->setValue(QStringLiteral("REC_OBSERVACAO"), d.observacao.toUpper());
    if (idioma == QLatin1String("P")) {
        const QPair<QString, QString> linhas = ExtensoArmazenado(valor);
        cds->setValue(QStringLiteral("REC_VALEX1"), linhas.first);
        cds->setValue(QStringLiteral("REC_VALEX2"), linhas.second);
    } else {
        cds->setValue(QStringLiteral("REC_VALEX1"), d.extenso1);
        cds->setValue(QStringLiteral("REC_VALEX2"), d.extenso2);
    }
    // If the store is refused, GravaLinha drops the row's changes, but a counter already stored
    // stays advanced.
    if (!GravaLinha(dm, cds, numero))
        return std::nullopt;
    return numero;
}

std::optional<qint64> NovoNumero(TdmPrincipal *dm)
{
    // For example, a stored counter of 41 gives 42, which is stored as the new counter and
    // returned.
    const qint64 numero = Parametros(dm).seqRecibo() + 1;
    if (numero > std::numeric_limits<qint32>::max()) {
        dm->avisaGravacaoRecusada(QStringLiteral("SEQ_RECIBO > 2147483647"));
        return std::nullopt;
    }
    if (!dm->GravaSequencial(QLatin1String(Parametros::SEQ_RECIBO), numero))
        return std::nullopt;
    return numero;
}

bool GravaLinha(TdmPrincipal *dm, ClientDataSet *cds, qint64 numero)
{
    if (!dm->Grava(cds)) {
        // Only a row still in insert or edit state is cancelled, which drops the pending values.
        if (cds->state() != ClientDataSet::State::Browse)
            cds->cancel();
        return false;
    }
    // Without a sort index the rows stand as they were read, newest number
    // first, and a row just added would stand last: that same order as an
    // index puts it in its place, as reading the register again shows it.
    if (cds->indexName().isEmpty()) {
        const QString ordemLida = QLatin1String(REC_SEQUEN) + QStringLiteral("_DESC");
        if (!cds->hasIndex(ordemLida))
            cds->addIndex(ordemLida, QLatin1String(REC_SEQUEN), true);
        cds->setIndexName(ordemLida);
    }
    // The saved row is found by its number, so it becomes current whatever the sort order.
    cds->locate(QLatin1String(REC_SEQUEN), int(numero));
    return true;
}

Dados DadosDaLinha(const ClientDataSet *cds)
{
    Dados d;
    if (!cds || !cds->isActive() || cds->isEmpty())
        return d;
    d.data = cds->value(QStringLiteral("REC_DATA")).toDate();
    d.valor = Money::fromCents(cds->asScaled(QStringLiteral("REC_VALOR"))).toString(Money::Grouped);
    d.recebemos = cds->asString(QStringLiteral("REC_RECEBEMOS"));
    d.referente = cds->asString(QStringLiteral("REC_REFERENTE"));
    d.cidade = cds->asString(QStringLiteral("REC_CIDADE"));
    d.emitente = cds->asString(QStringLiteral("REC_EMITENTE"));
    d.observacao = cds->asString(QStringLiteral("REC_OBSERVACAO"));
    d.extenso1 = cds->asString(QStringLiteral("REC_VALEX1"));
    d.extenso2 = cds->asString(QStringLiteral("REC_VALEX2"));
    return d;
}

bool ExcluiAtual(TdmPrincipal *dm, ClientDataSet *cds)
{
    if (!cds || !cds->isActive() || cds->isEmpty())
        return false;
    // applyUpdates(0) returns the error count. Any error is read before cancelUpdates brings the
    // row back.
    cds->remove();
    if (cds->applyUpdates(0) == 0)
        return true;
    const QString erro = cds->lastApplyError();
    cds->cancelUpdates();
    if (dm)
        dm->avisaGravacaoRecusada(erro);
    return false;
}

bool ExcluiRecibos(TdmPrincipal *dm, ClientDataSet *cds, const QList<qint64> &numeros)
{
    if (!cds || !cds->isActive() || numeros.isEmpty())
        return false;
    // Numbers that are not found are skipped without a message. The rest are removed locally and
    // sent in one batch below.
    for (qint64 n : numeros)
        if (cds->locate(QLatin1String(REC_SEQUEN), int(n)))
            cds->remove();
    QString erro;
    {
        // The steps run in order: begin, apply and commit. The first one that fails supplies the
        // error, and only a commit returns true.
        TransactionGuard transacao(cds->connectionName());
        if (!transacao.isActive())
            erro = transacao.lastError();
        else if (cds->applyUpdates(0) != 0)
            erro = cds->lastApplyError();
        else if (!transacao.commit())
            erro = transacao.lastError();
        else
            return true;
    }
    // Nothing of the batch is stored: the rows come back as they are stored.
    cds->cancelUpdates();
    cds->close();
    cds->open();
    if (dm)
        dm->avisaGravacaoRecusada(erro);
    return false;
}

QList<qint64> Duplica(TdmPrincipal *dm, ClientDataSet *cds, const QList<qint64> &numeros, const QDate &hoje,
                      const QString &idioma, const std::function<void(const QString &)> &informa)
{
    QList<qint64> feitos;
    if (!cds || !cds->isActive())
        return feitos;
    // Numbers that are not found are skipped. A source dated in the past, or with no valid date,
    // is dated today, while a later date is kept.
    for (qint64 n : numeros) {
        if (!cds->locate(QLatin1String(REC_SEQUEN), int(n)))
            continue;
        Dados d = DadosDaLinha(cds);
        if (!d.data.isValid() || d.data < hoje)
            d.data = hoje;
        // The check runs here so its message reaches informa. Grava would fail without saying why.
        const Verificacao v = Verifica(d, idioma);
        if (!v.ok()) {
            if (informa)
                informa(v.mensagem);
            continue;
        }
        // Only stores that succeed are listed, so the result can be shorter than numeros.
        if (const std::optional<qint64> novo = Grava(dm, cds, Modo::Duplica, d, idioma))
            feitos << *novo;
    }
    return feitos;
}

} // namespace Recibo
