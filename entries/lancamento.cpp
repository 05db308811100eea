/*
 * Holds the entry form's rules apart from its window. Texts come from the language tables through
 * texto, which falls back to the design column. The editor's checks pass the typed fields before
 * PlanoParcelas expands one entry into its instalments. Grava writes those instalments and the
 * entry counter in one transaction and undoes all of it on any failure. The sort helpers convert
 * index names of the form field_ASC or field_DESC, and the globals at the end hold the form's
 * state for the whole run.
 */
#include "entries/lancamento.h"

#include "core/datas.h"
#include "core/dmprincipal.h"
#include "core/formatavalor.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "entries/gravacaoconferida.h"
#include "entries/lancamentotexts.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"

namespace Lancamento {

using namespace LancamentoTexts;

namespace {

// A text of the tables in a language; the design text where the language
// has none of its own or is none of the five.
QString texto(const TextoIdiomas &t, const QString &idioma)
{
    // Only a null result falls back to the p column, so a language whose text is an empty string
    // keeps its empty string.
    const QString s = t.em(idioma);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

// Each instalment description is cut to this length after its number and suffix are added, so a
// long description loses its tail, suffix included.
constexpr int TamanhoDescricao = 100;

} // namespace

QDate Hoje()
{
    return Principal::Agora().date();
}

QString SqlListagem(const QString &idioma)
{
    // The data module's entry-form statement with the yes and no words of
    // the language (fixed fragments of the texts table); the account and the
    // start date stay parameters. The four pictures are not selected: only
    // the IMAGEM flag is, and a picture is read by the entry's key on need.
    QString colunas = QString::fromUtf8(TdmPrincipal::SqlMovimentoCadastraColunas);
    // The fragment is replaced only on an exact match; any other wording in the data module keeps
    // the design words.
    colunas.replace(QStringLiteral("then 'SIM' when 'N' then 'NÃO'"),
                    QStringLiteral("then '%1' when 'N' then '%2'").arg(texto(Sim, idioma), texto(Nao, idioma)));
    return colunas + QString::fromUtf8(TdmPrincipal::SqlMovimentoCadastraConta);
}

QDate InicioListagem(const QDate &hoje)
{
    // Going back 366 days reaches one year and one day before today when the span holds no 29
    // February, and exactly one year when it does.
    return hoje.addDays(-366);
}

bool ContaTextoAceito(const QString &texto)
{
    // This is a code-unit text comparison, not a numeric one. "01" and "00" are longer than "0"
    // with the same first character, so they pass. "-5" and " 7" start below '0', so they fail.
    return QString::compare(texto, QStringLiteral("0"), Qt::CaseSensitive) > 0;
}

std::optional<int> CodigoInteiro(const QString &texto)
{
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    // toInt takes outer blanks; a code is digits only.
    if (!ok || texto.isEmpty() || texto.trimmed() != texto)
        return std::nullopt;
    return codigo;
}

Modo ModoDeTexto(const QString &modo)
{
    // "E" (delete) is not matched, so it gives Nenhum like "" or any unknown text.
    if (modo == QLatin1String("I"))
        return Modo::Inclusao;
    if (modo == QLatin1String("A"))
        return Modo::Alteracao;
    if (modo == QLatin1String("D"))
        return Modo::Duplicacao;
    return Modo::Nenhum;
}

std::optional<int> QuantidadeParcelas(const QString &texto)
{
    const std::optional<int> n = CodigoInteiro(texto);
    if (!n || *n <= 0)
        return std::nullopt;
    return n;
}

// The order of the checks sets which field the editor returns to when several are wrong, because
// only the first failure is reported.
std::optional<Falha> VerificaCampos(const Campos &c, const QString &idioma)
{
    // "00" passes the text test of the design but reads as no instalment:
    // refused like "0", so the editor keeps what was typed.
    if (c.parcelas.isEmpty() || !ContaTextoAceito(c.parcelas) || !QuantidadeParcelas(c.parcelas))
        return Falha{Campo::Parcelas, texto(ParcelaInvalida, idioma)};
    if (c.subCategoria.isEmpty())
        return Falha{Campo::SubCategoria, texto(SubCategoriaInvalida, idioma)};
    // A first character below '0', such as in "-1" or " 3", is refused; letters and higher
    // characters pass here.
    if (c.categoria.isEmpty() || c.categoria.at(0) < QLatin1Char('0'))
        return Falha{Campo::Categoria, texto(CategoriaInvalida, idioma)};
    if (c.descricao.isEmpty())
        return Falha{Campo::Descricao, texto(DescricaoInvalida, idioma)};
    if (c.debitoCredito.isEmpty())
        return Falha{Campo::DebitoCredito, texto(DebitoCreditoIndefinido, idioma)};
    if (c.baixado.isEmpty())
        return Falha{Campo::Baixado, texto(BaixadoIndefinido, idioma)};
    return std::nullopt;
}

QList<Parcela> PlanoParcelas(const QDate &dataMovimento, const QDate &dataEfetivacao, int quantidade,
                             const QString &quantidadeTexto, const QString &descricao, bool numero,
                             const QString &idioma)
{
    QList<Parcela> plano;
    // An empty plan makes Grava return true without writing anything.
    if (quantidade <= 0 || !dataMovimento.isValid())
        return plano;
    // Without an effective date, every instalment's effective date follows the movement date.
    const QDate efetivacao = dataEfetivacao.isValid() ? dataEfetivacao : dataMovimento;
    // The globals are seeded with the typed dates, and each later instalment reads them back after
    // DataMovimentoParcela and DataEfetivacaoParcela are called. The original day and month texts
    // go to every call, not the previous instalment's values.
    DiaParcelaMovimento = quint16(dataMovimento.day());
    MesParcelaMovimento = quint16(dataMovimento.month());
    AnoParcelaMovimento = quint16(dataMovimento.year());
    DiaParcelaEfetivacao = quint16(efetivacao.day());
    MesParcelaEfetivacao = quint16(efetivacao.month());
    AnoParcelaEfetivacao = quint16(efetivacao.year());
    const QString diaMov = QString::number(dataMovimento.day());
    const QString mesMov = QString::number(dataMovimento.month());
    const QString diaEfe = QString::number(efetivacao.day());
    const QString mesEfe = QString::number(efetivacao.month());
    for (int i = 1; i <= quantidade; ++i) {
        if (i > 1) {
            DataMovimentoParcela(diaMov, mesMov);
            DataEfetivacaoParcela(diaEfe, mesEfe);
        }
        Parcela p;
        p.dataMovimento = QDate(AnoParcelaMovimento, MesParcelaMovimento, DiaParcelaMovimento);
        p.dataEfetivacao = QDate(AnoParcelaEfetivacao, MesParcelaEfetivacao, DiaParcelaEfetivacao);
        // With descricao " Rent ", quantity 3 typed as "03", and i 2, the result is "Rent 2/03"
        // plus the suffix. Without numero, the text is kept untrimmed.
        if (numero)
            p.descricao = descricao.trimmed() + QLatin1Char(' ') + QString::number(i) + QLatin1Char('/')
                          + quantidadeTexto + texto(SufixoParcela, idioma);
        else
            p.descricao = descricao;
        p.descricao.truncate(TamanhoDescricao);
        plano.append(p);
    }
    return plano;
}

std::optional<Money> ValorDigitado(const QString &texto)
{
    return Money::parse(FormataValorEdit(texto));
}

QString LetraDebitoCredito(const QString &texto)
{
    // The match is case-sensitive; any text without "BIT", the empty one included, gives 'C'.
    return texto.contains(QLatin1String("BIT")) ? QStringLiteral("D") : QStringLiteral("C");
}

QString LetraBaixado(const QString &texto)
{
    for (int i = 0; i < 5; ++i) {
        const char *const palavras[] = {Sim.p, Sim.i, Sim.e, Sim.f, Sim.t};
        // The comparison is exact and case-sensitive against the yes word of each of the five
        // columns.
        if (texto == QString::fromUtf8(palavras[i]))
            return QStringLiteral("S");
    }
    return QStringLiteral("N");
}

QString ObservacaoGravada(const QString &texto)
{
    return texto.toUpper();
}

QString DebitoCreditoPadrao(const Filtros &filtros, const QString &idioma)
{
    return texto(filtros.creditoPadrao() ? Credito : Debito, idioma);
}

QString BaixadoPadrao(const Filtros &filtros, const QString &idioma)
{
    return texto(filtros.caractere(Filtros::BaixadoSimNao) == u'S' ? Sim : Nao, idioma);
}

QString DebitoCreditoDaTecla(QChar tecla, const Filtros &filtros, const QString &idioma)
{
    // Lower-case keys are accepted; any key other than C or D proposes the default from the
    // filters.
    const QChar t = tecla.toUpper();
    if (t == u'C')
        return texto(Credito, idioma);
    if (t == u'D')
        return texto(Debito, idioma);
    return DebitoCreditoPadrao(filtros, idioma);
}

QString BaixadoDaTecla(QChar tecla, const Filtros &filtros, const QString &idioma)
{
    if (tecla.toUpper() == u'S')
        return texto(Sim, idioma);
    return BaixadoPadrao(filtros, idioma);
}

QString RotuloDescricao(const QString &descricao, const QString &idioma)
{
    if (descricao.isEmpty())
        return texto(LancamentoTexts::RotuloDescricao, idioma);
    // A 12-character description gives the first fragment, then "12", then the second fragment.
    return texto(RotuloDescricaoContagem[0], idioma) + QString::number(descricao.size())
           + texto(RotuloDescricaoContagem[1], idioma);
}

bool Grava(TdmPrincipal *dm, const Gravacao &g, const QString &idioma, QString *erro, QList<qint64> *numeros)
{
    ClientDataSet *cds = g.lista ? g.lista : dm->cds_MovimentoCadastra;
    // Clearing erro first means that false with an empty erro marks a refused precondition, not a
    // database error.
    erro->clear();
    if (numeros)
        numeros->clear();
    if (!cds->isActive())
        return false;
    const bool novo = g.modo == Modo::Inclusao || g.modo == Modo::Duplicacao;
    // An alter of no entry would write a row without its number.
    if (!novo && (cds->isEmpty() || cds->recNo() < 0))
        return false;
    // With sequencia 0, the current row is changed as it stands. Otherwise the list is moved to
    // that number, and the save refuses if the number is not found.
    if (!novo && g.sequencia > 0 && cds->asInteger(QStringLiteral("MOV_SEQUE")) != g.sequencia
        && !cds->locate(QStringLiteral("MOV_SEQUE"), g.sequencia))
        return false;
    if (g.parcelas.isEmpty())
        return true;
    // An amount its column cannot keep would be stored as another one.
    for (const auto &[coluna, valor] : {std::pair{"MOV_VALPRE", g.valorPrevisto}, {"MOV_VALREA", g.valorRealizado}}) {
        if (!valor.fitsColumn()) {
            *erro = QStringLiteral("%1 > %2").arg(QLatin1String(coluna),
                                                  Money::fromCents(Money::MaxStoredCents).toString());
            return false;
        }
    }

    Parametros parametros(dm);
    // The counter is read once; numeroAntes later shows whether any new number was used.
    qint64 numero = parametros.seqMovimento();
    const qint64 numeroAntes = numero;
    TransactionGuard transacao(dm->connectionName());

    // Nothing of the save stays: the pending rows go, the transaction is
    // rolled back, and the list and the counter are read as stored.
    const auto desfaz = [&](const QString &motivo) {
        if (cds->state() == ClientDataSet::State::Edit || cds->state() == ClientDataSet::State::Insert)
            cds->cancel();
        cds->cancelUpdates();
        transacao.rollback(motivo);
        cds->close();
        cds->open();
        Parametros(dm).recarrega();
        *erro = motivo;
        if (numeros)
            numeros->clear();
        return false;
    };
    if (!transacao.isActive())
        return desfaz(transacao.lastError());

    const QString sim = texto(Sim, idioma);
    const QString nao = texto(Nao, idioma);
    for (const Parcela &p : g.parcelas) {
        if (novo) {
            // Each new row takes the next number. For example, with the counter at 120 and three
            // instalments, the rows get 121, 122 and 123.
            cds->append();
            ++numero;
            cds->setValue(QStringLiteral("MOV_SEQUE"), numero);
        } else {
            cds->edit();
        }
        cds->setValue(QStringLiteral("MOV_CODCON"), g.conta);
        cds->setValue(QStringLiteral("MOV_DATMOV"), p.dataMovimento);
        cds->setValue(QStringLiteral("MOV_DATEFE"), p.dataEfetivacao);
        cds->setValue(QStringLiteral("MOV_CODCAT"), g.categoria);
        cds->setValue(QStringLiteral("MOV_SUBCAT"), g.subCategoria);
        cds->setValue(QStringLiteral("MOV_DESMOV"), p.descricao);
        cds->setValue(QStringLiteral("MOV_VALPRE"), g.valorPrevisto.cents());
        cds->setValue(QStringLiteral("MOV_VALREA"), g.valorRealizado.cents());
        cds->setValue(QStringLiteral("MOV_DEBCRE"), g.debitoCredito);
        cds->setValue(QStringLiteral("MOV_OBSERVACAO"), g.observacao);
        cds->setValue(QStringLiteral("MOV_BAIXADO"), g.baixado);
        // The displayed posted column is kept in step with the stored flag in the language's
        // words.
        cds->setValue(QStringLiteral("BAIXADO"), g.baixado == QLatin1String("S") ? sim : nao);
        if (g.modo == Modo::Duplicacao) {
            bool temImagem = false;
            for (int i = 0; i < 4; ++i) {
                const QString n = QString::number(i + 1);
                // value(i) yields an empty item for a missing index, so fewer than four images or
                // notes leave the remaining slots empty.
                cds->setValue(QStringLiteral("MOV_IMAGEM") + n, g.imagens.value(i));
                cds->setValue(QStringLiteral("MOV_OBSIMG") + n, g.notasImagens.value(i));
                temImagem = temImagem || !g.imagens.value(i).isEmpty();
            }
            // The list's image column, as the listing computes it.
            if (cds->fieldIndex(QStringLiteral("IMAGEM")) >= 0)
                cds->setValue(QStringLiteral("IMAGEM"), temImagem ? QVariant(QStringLiteral("S")) : QVariant());
        }
        if (!cds->post())
            return desfaz(cds->lastError());
        // Each row is posted and sent on its own; a nonzero error count undoes every row sent so
        // far in this save.
        if (cds->applyUpdates(0) != 0)
            return desfaz(cds->lastApplyRowMissing() ? GravacaoConferida::TextoConsultarNovamente(idioma)
                                                     : cds->lastApplyError());
        if (numeros)
            numeros->append(novo ? numero : cds->asInteger(QStringLiteral("MOV_SEQUE")));
        // In alter mode only the first instalment is written, onto the one current row.
        if (!novo)
            break;  // an alter changes the one current entry
    }
    // The counter is stored only when new rows took numbers; in the example above it becomes 123.
    if (novo && numero != numeroAntes
        && !dm->ExecutaDireto(QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = ?"), {numero}))
        return desfaz(dm->lastError());
    if (!transacao.commit())
        return desfaz(transacao.lastError());
    if (novo)
        Parametros(dm).recarrega();
    return true;
}

bool DirecaoDescendente(const QString &modo, const QString &ordem, const QString &campo, const QString &indiceEmUso)
{
    const QString dataAsc = QStringLiteral("MOV_DATMOV_ASC");
    // After an account load the order is still the query's ascending date, so a click on the date
    // column has to give descending.
    if (modo.isEmpty() && ordem == dataAsc && campo == QLatin1String("MOV_DATMOV"))
        return true;
    // The comparison ignores case, so an index in use named "mov_desmov_asc" matches a click on
    // MOV_DESMOV.
    if (ordem != dataAsc && indiceEmUso.compare(campo + QStringLiteral("_ASC"), Qt::CaseInsensitive) == 0)
        return true;
    if (!modo.isEmpty() && !ordem.contains(QLatin1String("_DESC")))
        return true;
    return false;
}

QString NomeIndice(const QString &campo, bool descendente)
{
    return campo + (descendente ? QStringLiteral("_DESC") : QStringLiteral("_ASC"));
}

QString InverteDirecao(const QString &ordem)
{
    if (ordem.endsWith(QLatin1String("_DESC")))
        return ordem.left(ordem.size() - 5) + QStringLiteral("_ASC");
    if (ordem.endsWith(QLatin1String("_ASC")))
        return ordem.left(ordem.size() - 4) + QStringLiteral("_DESC");
    return ordem;
}

QString CampoDaOrdem(const QString &ordem)
{
    if (ordem.endsWith(QLatin1String("_DESC")))
        return ordem.left(ordem.size() - 5);
    if (ordem.endsWith(QLatin1String("_ASC")))
        return ordem.left(ordem.size() - 4);
    return ordem;
}

QString OrdemEmPalavras(const QString &titulo, bool descendente, const QString &idioma)
{
    if (IndiceIdioma(idioma) < 0)
        return QString();
    for (const OrdemColuna &o : Ordens) {
        // The first row of Ordens that recognises the title wins, so row order decides between
        // titles that several rows would match. A null entry ends a row's fragment list.
        bool reconhece = o.primeiroCaractereI && titulo.startsWith(QLatin1Char('I'));
        for (const char *c : o.contem) {
            if (!c)
                break;
            if (titulo.contains(QString::fromUtf8(c)))
                reconhece = true;
        }
        if (reconhece)
            return (descendente ? o.decrescente : o.crescente).em(idioma);
    }
    return QString();
}

QString DicaDescricao(const QDate &dataMovimento, const QDate &dataEfetivacao, const QString &descricao,
                      const QString &idioma)
{
    if (IndiceIdioma(idioma) < 0)
        return QString();
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // An invalid date prints as an empty text in its place.
    return DicaDataMovimento.em(idioma) + dataMovimento.toString(formato) + DicaDataEfetivacao.em(idioma)
           + dataEfetivacao.toString(formato) + DicaDescricaoLancamento.em(idioma) + descricao;
}

EstiloCelula EstiloDaCelula(const QString &campo, const QString &debitoCredito, const QString &baixado,
                            const QDate &dataEfetivacao, const QString &imagem, const QDate &hoje, bool marcada)
{
    EstiloCelula e;
    // The branches are tried in turn: value columns, then the image column, then the bold
    // not-posted fields, then everything else.
    if (campo == QLatin1String("MOV_VALPRE") || campo == QLatin1String("MOV_VALREA")) {
        e.cor = marcada ? CorCelula::Branco
                        : (debitoCredito == QLatin1String("D") ? CorCelula::Vermelho : CorCelula::HotLight);
        return e;
    }
    if (campo == QLatin1String("IMAGEM")) {
        e.marcador = imagem == QLatin1String("S");
        e.cor = marcada ? CorCelula::Branco : CorCelula::Preto;
        return e;
    }
    if (baixado == QLatin1String("N")
        && (campo == QLatin1String("MOV_DESMOV") || campo == QLatin1String("MOV_SUBCAT")
            || campo == QLatin1String("MOV_CODCAT"))) {
        e.negrito = true;
        // The comparison is strict, so an entry due today is still black; it turns red the next
        // day.
        const bool vencido = !dataEfetivacao.isValid() || hoje > dataEfetivacao;
        e.cor = marcada ? CorCelula::Branco : (vencido ? CorCelula::Vermelho : CorCelula::Preto);
        return e;
    }
    e.cor = marcada ? CorCelula::Branco : CorCelula::Preto;
    return e;
}

} // namespace Lancamento

#include <QProcess>

QString ModoLancamento;
// The initial order is the query's ascending movement date, which is what DirecaoDescendente's
// first rule expects.
QString OrdemLancamento = QStringLiteral("MOV_DATMOV_ASC");
QString TituloOrdemLancamento;
// "S" at start makes the first account load read the account and the list.
QString RecarregaLancamentos = QStringLiteral("S");
qint64 LancamentoLembrado = 0;
QString ExisteSubcategoriaZero = QStringLiteral("N");

QStringList Lancamento::ComandoCalculadora(const QString &comando)
{
    // An empty command gives an empty list, which is the "none" case.
    return QProcess::splitCommand(comando);
}
