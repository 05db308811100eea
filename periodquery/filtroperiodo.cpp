/*
 * Keeps the period filter's logic apart from its window. It covers stepping through the codes of
 * an account, subcategory or category register, the range buttons and the range rules applied on
 * Enter, and the period's date buttons. It also covers the text of a tally line, the keys that
 * move focus between fields, the checks on typed codes, and the first and last entry dates of an
 * account range. The register steppers work on a Registro and leave its cursor on the code they
 * chose. The date buttons work on an EstadoPeriodo whose remembered final day NotaDataFinal
 * records and the month steps read back.
 */
#include "periodquery/filtroperiodo.h"

#include "core/datas.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/sqlconsultaperiodo.h"
#include "platform/clientdataset.h"

#include <optional>

namespace {

// The register's rows as (walk position, code), whatever index is active.
struct LinhaRegistro
{
    // The row index the walk read this code at, passed back to setRecNo to put the register on it.
    int posicao;
    qint64 codigo;
};

// Rows whose code is null or invalid are left out, and an inactive register or one without the
// field gives an empty list; codes are read as 64-bit integers.
QList<LinhaRegistro> linhasDe(const Registro &r)
{
    QList<LinhaRegistro> linhas;
    if (!r.dados || !r.dados->isActive())
        return linhas;
    const int f = r.dados->fieldIndex(r.campo);
    if (f < 0)
        return linhas;
    for (int i = 0; i < r.dados->recordCount(); ++i) {
        const QVariant v = r.dados->valueAt(i, f);
        if (v.isValid() && !v.isNull())
            linhas.append({i, v.toLongLong()});
    }
    return linhas;
}

// Puts the register on a row and returns its code as text.
QString escreve(const Registro &r, const LinhaRegistro &l)
{
    r.dados->setRecNo(l.posicao);
    return QString::number(l.codigo);
}

// A linear scan with strict comparisons, so when a code repeats, the earliest row wins.
std::optional<LinhaRegistro> extremo(const Registro &r, bool primeiro)
{
    const QList<LinhaRegistro> linhas = linhasDe(r);
    if (linhas.isEmpty())
        return std::nullopt;
    LinhaRegistro melhor = linhas.first();
    for (const LinhaRegistro &l : linhas)
        if (primeiro ? l.codigo < melhor.codigo : l.codigo > melhor.codigo)
            melhor = l;
    return melhor;
}

// The first or last code of the register, the register left on it; empty
// for an empty register.
QString codigoExtremo(const Registro &r, bool primeiro)
{
    const auto l = extremo(r, primeiro);
    return l ? escreve(r, *l) : QString();
}

QString mensagemInvalido(const QString &texto, const QString &idioma)
{
    return ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::MensagemCodigoInvalido, idioma).arg(texto);
}

// Rows are indexed by TipoFaixa and columns by LadoFaixa as integers, so the enumerators' order
// must match this table: account, subcategory, category; then initial, final.
QString campoDe(TipoFaixa tipo, LadoFaixa lado)
{
    static const char *const nomes[3][2] = {
        {"edt_ContaCodigoInicial", "edt_ContaCodigoFinal"},
        {"edt_SubCategoriaCodigoInicial", "edt_SubCategoriaCodigoFinal"},
        {"edt_CategoriaCodigoInicial", "edt_CategoriaCodigoFinal"}};
    return QLatin1String(nomes[int(tipo)][int(lado)]);
}

// Compares the two codes only through CodigoComparavel, as text, never as numbers.
bool menorComoTexto(const QString &a, const QString &b)
{
    return CodigoComparavel(a) < CodigoComparavel(b);
}

bool branco(const QString &s)
{
    return s.trimmed().isEmpty();
}

// The first or last code of the register into the side pressed, and into
// the other side too where it would pass it (the first code into a final
// edit, the last into an initial one).
void vaiAoExtremo(FaixaCodigos &faixa, const Registro &registro, bool inicial, bool primeiro)
{
    const QString codigo = codigoExtremo(registro, primeiro);
    if (primeiro || inicial)
        faixa.inicial = codigo;
    if (!primeiro || !inicial)
        faixa.final = codigo;
}

// The side not pressed takes the code of the side pressed.
void outroLadoSegue(FaixaCodigos &faixa, bool inicial)
{
    if (inicial)
        faixa.final = faixa.inicial;
    else
        faixa.inicial = faixa.final;
}

} // namespace

// --- register steppers -------------------------------------------------------------

bool ContaSubcategoriaouCategoriaRetrocede(const Registro &registro, QString &codigo, QString *erro,
                                           const QString &idioma)
{
    // A code that is not a 32-bit whole number is refused, with the message written only when erro
    // is given, and codigo is left untouched.
    int alvo = 0;
    if (!CodigoInteiro32(codigo, &alvo)) {
        if (erro)
            *erro = mensagemInvalido(codigo, idioma);
        return false;
    }
    const QList<LinhaRegistro> linhas = linhasDe(registro);
    // An empty register accepts the step without changing the code.
    if (linhas.isEmpty())
        return true;
    // Takes the largest code below the target, or the lowest code when none is below: with codes
    // 3, 7 and 12, target 7 gives 3, target 20 gives 12 and target 2 gives 3.
    std::optional<LinhaRegistro> abaixo;
    for (const LinhaRegistro &l : linhas)
        if (l.codigo < alvo && (!abaixo || l.codigo > abaixo->codigo))
            abaixo = l;
    codigo = abaixo ? escreve(registro, *abaixo) : codigoExtremo(registro, true);
    return true;
}

void ContaSubcategoriaouCategoriaAvanca(const Registro &registro, QString &codigo)
{
    const QList<LinhaRegistro> linhas = linhasDe(registro);
    if (linhas.isEmpty())
        return;
    // A blank code steps to the lowest code.
    if (branco(codigo)) {
        codigo = codigoExtremo(registro, true);
        return;
    }
    // Which codes lie above is decided on CodigoComparavel texts, but among them the numerically
    // smallest is taken; when none lies above, the highest code is taken, so a forward step from
    // the last code stays on it.
    const QString alvo = CodigoComparavel(codigo);
    std::optional<LinhaRegistro> acima;
    for (const LinhaRegistro &l : linhas) {
        const QString c = CodigoComparavel(QString::number(l.codigo));
        if (c > alvo && (!acima || l.codigo < acima->codigo))
            acima = l;
    }
    codigo = acima ? escreve(registro, *acima) : codigoExtremo(registro, false);
}

// --- range buttons ---------------------------------------------------------------------

ResultadoFaixa AplicaBotaoFaixa(TipoFaixa tipo, LadoFaixa lado, BotaoFaixa botao, FaixaCodigos &faixa,
                                const Registro &registro, const QString &idioma)
{
    ResultadoFaixa r;
    const bool inicial = lado == LadoFaixa::Inicial;
    // A reference to the pressed side's edit, so the steppers below write straight into the range.
    QString &passo = inicial ? faixa.inicial : faixa.final;

    switch (botao) {
    // Todas fills both sides, and the register ends on the last code because that call runs
    // second.
    case BotaoFaixa::Todas:
        faixa.inicial = codigoExtremo(registro, true);
        faixa.final = codigoExtremo(registro, false);
        return r;
    case BotaoFaixa::Limpar:
        faixa.inicial.clear();
        faixa.final.clear();
        // Limpar also returns an active register to its first row, whatever code was current.
        if (registro.dados && registro.dados->isActive())
            registro.dados->first();
        return r;
    default:
        break;
    }

    if (tipo == TipoFaixa::Conta) {
        // The account steps that compare (and the back steps) read both
        // edits as whole numbers: a text that is none stops the button
        // before it changes anything.
        const bool compara = botao == BotaoFaixa::Retrocede || (botao == BotaoFaixa::Avanca && inicial);
        if (compara) {
            // The pressed side is checked first, so when both edits are bad, the message and the
            // focus name the pressed one.
            const LadoFaixa ordem[2] = {lado, inicial ? LadoFaixa::Final : LadoFaixa::Inicial};
            for (LadoFaixa l : ordem) {
                const QString &t = l == LadoFaixa::Inicial ? faixa.inicial : faixa.final;
                // A forward step makes a blank edit the first code.
                if (l == lado && botao == BotaoFaixa::Avanca && branco(t))
                    continue;
                if (!CodigoInteiro32(t, nullptr)) {
                    r.ok = false;
                    r.erro = mensagemInvalido(t, idioma);
                    r.foco = campoDe(tipo, l);
                    return r;
                }
            }
        }
        switch (botao) {
        case BotaoFaixa::Primeiro:
        case BotaoFaixa::Ultimo:
            vaiAoExtremo(faixa, registro, inicial, botao == BotaoFaixa::Primeiro);
            break;
        case BotaoFaixa::Retrocede:
            // The result is ignored because the text was already checked above.
            ContaSubcategoriaouCategoriaRetrocede(registro, passo, nullptr, idioma);
            break;
        case BotaoFaixa::Avanca:
            ContaSubcategoriaouCategoriaAvanca(registro, passo);
            break;
        default:
            break;
        }
        // Blank texts read as 0 here. With 5 in both edits, a forward step on the initial side to
        // 8 leaves the final at 5, which is below 8, so the final becomes 8.
        if (compara && faixa.final.trimmed().toInt() < faixa.inicial.trimmed().toInt())
            outroLadoSegue(faixa, inicial);
        return r;
    }

    // Subcategories and categories: padded texts, a blank is code 0.
    switch (botao) {
    case BotaoFaixa::Primeiro:
        // A blank edit stays blank on Primeiro; the Ultimo case below has no such test.
        if (!branco(passo))
            vaiAoExtremo(faixa, registro, inicial, true);
        break;
    case BotaoFaixa::Ultimo:
        vaiAoExtremo(faixa, registro, inicial, false);
        break;
    case BotaoFaixa::Retrocede: {
        // A blank edit is not stepped back, and a refused step leaves the edit as it was, because
        // the step works on a copy that is written back only on success.
        if (!branco(passo)) {
            QString codigo = passo;
            QString erro;
            if (!ContaSubcategoriaouCategoriaRetrocede(registro, codigo, &erro, idioma)) {
                r.ok = false;
                r.erro = erro;
                r.foco = campoDe(tipo, lado);
                return r;
            }
            passo = codigo;
        }
        // The ordering test runs even when no step happened, so the other side follows whenever
        // the final sorts below the initial.
        if (menorComoTexto(faixa.final, faixa.inicial))
            outroLadoSegue(faixa, inicial);
        break;
    }
    case BotaoFaixa::Avanca:
        ContaSubcategoriaouCategoriaAvanca(registro, passo);
        // Only a forward step on the initial side pulls the final up, including when the final is
        // blank; a forward step on the final side never changes the initial.
        if (inicial
            && (menorComoTexto(faixa.final, faixa.inicial) || (!branco(faixa.inicial) && branco(faixa.final))))
            faixa.final = faixa.inicial;
        break;
    default:
        break;
    }
    return r;
}

void AplicaRegraFaixa(RegraFaixa regra, FaixaCodigos &f)
{
    const auto zeroOuBranco = [](const QString &s) { return s == QLatin1String("0") || branco(s); };
    switch (regra) {
    case RegraFaixa::Nenhuma:
        return;
    // With initial 5 and a final that is blank or below 5, the final becomes 5; a blank initial
    // changes nothing.
    case RegraFaixa::ElevaFinal:
        if (!branco(f.inicial) && (branco(f.final) || menorComoTexto(f.final, f.inicial)))
            f.final = f.inicial;
        return;
    // Zero here is the exact text "0" or a blank. A zero initial is cleared first, so a zero or
    // blank final then becomes blank as well.
    case RegraFaixa::InicialZeroEmBranco:
        if (zeroOuBranco(f.inicial))
            f.inicial.clear();
        if (zeroOuBranco(f.final))
            f.final = f.inicial;
        return;
    case RegraFaixa::FinalVazioTomaInicial:
        if (branco(f.final))
            f.final = f.inicial;
        return;
    }
}

// --- the period ----------------------------------------------------------------------------

namespace {

QDate primeiroDoMes(int ano, int mes)
{
    return QDate(ano, mes, 1);
}

QDate fimDoMes(int ano, int mes)
{
    return UltimoDiaMes(QDate(ano, mes, 1));
}

// A day of a month, never past its end.
QDate diaDoMes(int ano, int mes, int dia)
{
    // Clamps the day into the month: day 31 of February 2023 becomes 28, and a day below 1 becomes
    // 1.
    const int ultimo = fimDoMes(ano, mes).day();
    return QDate(ano, mes, std::clamp(dia, 1, ultimo));
}

} // namespace

QDate DataFinalRetrocedeMes(const QDate &final, int diaDataFinal, bool fimDeMes)
{
    const QDate mes = QDate(final.year(), final.month(), 1).addMonths(-1);
    // The remembered day wins over the final's own day, so a final that was clamped in a short
    // month can return to a longer day in a later month.
    int dia = diaDataFinal > 0 ? diaDataFinal : final.day();
    // Final 31/03/2024 with day 31 and no end-of-month flag goes to February, where 31 exceeds 28,
    // giving 29/02/2024.
    if (fimDeMes || (mes.month() == 2 && dia > 28))
        dia = fimDoMes(mes.year(), mes.month()).day();
    return diaDoMes(mes.year(), mes.month(), dia);
}

QDate DataFinalAvancaMes(const QDate &final, const QString &textoDiaDataFinal, bool fimDeMes)
{
    const QDate mes = QDate(final.year(), final.month(), 1).addMonths(1);
    int dia = final.day();
    // Only a move into March from a day above 27 takes the remembered day: 28/02/2023 with text
    // "31" becomes 31/03/2023, while moves into other months keep the final's day and clamp it.
    if (!fimDeMes && mes.month() == 3 && dia > 27) {
        bool ok = false;
        const int noto = textoDiaDataFinal.toInt(&ok);
        if (ok && noto > 0)
            dia = noto;
    }
    // With the flag set, or when entering February past day 28, the day becomes the month's last:
    // 31/01/2024 gives 29/02/2024.
    if (fimDeMes || (mes.month() == 2 && dia > 28))
        dia = fimDoMes(mes.year(), mes.month()).day();
    return diaDoMes(mes.year(), mes.month(), dia);
}

QString FimDeMesDataFinal(const QDate &d)
{
    const int m = d.month();
    bool fim = false;
    // Day 29 counts only in February and day 28 never does, so 28/02/2023 yields "N"; day 31
    // always counts.
    switch (d.day()) {
    case 29: fim = m == 2; break;
    case 30: fim = m == 4 || m == 6 || m == 9 || m == 11; break;
    case 31: fim = true; break;
    default: break;
    }
    return fim ? QStringLiteral("S") : QStringLiteral("N");
}

void NotaDataFinal(EstadoPeriodo &e)
{
    // Records the final's day as a number and as text, with its end-of-month flag, for the month
    // steps of the final date to read back.
    e.diaDataFinal = e.final.day();
    e.textoDiaDataFinal = QString::number(e.final.day());
    e.fimDeMesDataFinal = FimDeMesDataFinal(e.final);
}

QDate FinalAoSairDataInicial(const QDate &inicial, const QDate &final)
{
    const bool mesmoMes = inicial.year() == final.year() && inicial.month() == final.month();
    // Initial 10/05 with final 20/05 gives 31/05; with final 15/08 the final is kept.
    return mesmoMes || inicial > final ? UltimoDiaMes(inicial) : final;
}

void AplicaBotaoPeriodo(BotaoPeriodo botao, EstadoPeriodo &e, const QDate &hoje)
{
    const QString S = QStringLiteral("S");
    const QDate ini = e.inicial;
    const QDate fim = e.final;
    switch (botao) {
    case BotaoPeriodo::InicialRetroceMes: {
        // Moves only the initial, to the first of the previous month; the final and the flag are
        // left as they were.
        const QDate m = QDate(ini.year(), ini.month(), 1).addMonths(-1);
        e.inicial = m;
        return;
    }
    case BotaoPeriodo::InicialAvancaMes: {
        e.inicial = QDate(ini.year(), ini.month(), 1).addMonths(1);
        // Moving the initial past the final drags the final to the end of the initial's new month.
        if (e.inicial > fim)
            e.final = UltimoDiaMes(e.inicial);
        e.fimDeMesDataFinal = S;
        return;
    }
    case BotaoPeriodo::InicialRetroceAno:
        e.inicial = primeiroDoMes(ini.year() - 1, 1);
        e.fimDeMesDataFinal = S;
        return;
    case BotaoPeriodo::InicialAvancaAno:
        e.inicial = primeiroDoMes(ini.year() + 1, 1);
        if (e.inicial > fim)
            e.final = QDate(e.inicial.year(), 12, 31);
        e.fimDeMesDataFinal = S;
        return;
    case BotaoPeriodo::FinalRetrocedeMes:
        e.final = DataFinalRetrocedeMes(fim, e.diaDataFinal, e.fimDeMesDataFinal == S);
        // A final that lands before the initial pulls the initial to the first of the final's
        // month.
        if (e.final < ini)
            e.inicial = primeiroDoMes(e.final.year(), e.final.month());
        return;
    case BotaoPeriodo::FinalAvancaMes:
        e.final = DataFinalAvancaMes(fim, e.textoDiaDataFinal, e.fimDeMesDataFinal == S);
        return;
    case BotaoPeriodo::FinalRetrocedeAno: {
        const int ano = fim.year() - 1;
        e.final = QDate(ano, 12, 31);
        // 15/03/2024 to 31/12/2024 becomes 01/01/2023 to 31/12/2023, because the initial's year
        // 2024 is not below 2023.
        if (ini.year() >= ano)
            e.inicial = primeiroDoMes(ano, 1);
        e.fimDeMesDataFinal = S;
        return;
    }
    case BotaoPeriodo::FinalAvancaAno:
        e.final = QDate(fim.year() + 1, 12, 31);
        e.fimDeMesDataFinal = S;
        return;
    // MesAtual and AnoAtual note the year that JaneiroMesAtual later starts from; while
    // anoCorrente is 0, today's year is used instead.
    case BotaoPeriodo::MesAtual:
        e.inicial = primeiroDoMes(hoje.year(), hoje.month());
        e.final = UltimoDiaMes(hoje);
        e.anoCorrente = hoje.year();
        e.fimDeMesDataFinal = S;
        return;
    case BotaoPeriodo::AnoAtual:
        e.inicial = primeiroDoMes(hoje.year(), 1);
        e.final = QDate(hoje.year(), 12, 31);
        e.anoCorrente = hoje.year();
        e.fimDeMesDataFinal = S;
        return;
    case BotaoPeriodo::JaneiroMesAtual:
        e.inicial = primeiroDoMes(e.anoCorrente > 0 ? e.anoCorrente : hoje.year(), 1);
        e.final = UltimoDiaMes(hoje);
        e.fimDeMesDataFinal = S;
        return;
    }
}

// --- the tally ----------------------------------------------------------------------------------

qint64 ValorDaLinha(const QString &debitoCredito, qint64 debito, qint64 credito)
{
    // Any indicator other than C, after trimming, selects the debit, and the sign is dropped: a
    // credit of -1500 cents gives 1500.
    const qint64 v = debitoCredito.trimmed() == QLatin1String("C") ? credito : debito;
    return v < 0 ? -v : v;
}

QString LinhaDemonstrativo(const QString &sinal, qint64 valor, qint64 total)
{
    // rightJustified pads to 12 characters but never cuts a longer text, so a very large value
    // widens the line instead of losing digits.
    return sinal + TextoValor(valor).rightJustified(12, QLatin1Char(' ')) + QStringLiteral(" = ")
           + TextoValor(total).trimmed().rightJustified(12, QLatin1Char(' '));
}

// --- keys ----------------------------------------------------------------------------------------------

TeclaCampo AcaoTeclaFiltro(const QString &campo, int tecla)
{
    using A = AcaoTecla;
    using R = RegraFaixa;
    // One row per field with the outcome for Enter and for Esc; only the Enter of the subcategory
    // and category code fields carries a range rule.
    struct Linha
    {
        const char *campo;  // a name, or a prefix ending in '*'
        TeclaCampo enter;
        TeclaCampo esc;
    };
    static const Linha tabela[] = {
        {"edt_ContaCodigoInicial", {A::PesquisaConta}, {A::Sair}},
        {"edt_ContaCodigoFinal", {A::PesquisaConta}, {A::Sair}},
        {"dtp_DataInicial", {A::Proximo}, {A::Cancelar}},
        {"dtp_DataFinal", {A::Proximo}, {A::Cancelar}},
        {"edt_MovimentoContendoFiltro*", {A::Proximo}, {A::Cancelar}},
        {"edt_MovimentoOuFiltro*", {A::Proximo}, {A::Cancelar}},
        {"edt_MovimentoExcetoFiltro*", {A::Proximo}, {A::Cancelar}},
        {"edt_SubCategoriaCodigoInicial", {A::Proximo, R::InicialZeroEmBranco}, {A::Consome}},
        {"edt_SubCategoriaCodigoFinal", {A::Proximo, R::ElevaFinal}, {A::Consome}},
        {"edt_CategoriaCodigoInicial", {A::Proximo, R::FinalVazioTomaInicial}, {A::Consome}},
        {"edt_CategoriaCodigoFinal", {A::Consultar, R::ElevaFinal}, {A::Consome}},
    };
    // Only Enter (13) and Esc (27) are handled; any other key gets a default TeclaCampo.
    if (tecla != 13 && tecla != 27)
        return {};
    // The first matching row wins, and a row ending in '*' matches any field whose name begins
    // with the part before the '*', so all four word fields of a row share its keys.
    for (const Linha &l : tabela) {
        const QLatin1String nome(l.campo);
        const bool prefixo = nome.endsWith(QLatin1Char('*'));
        if (prefixo ? campo.startsWith(nome.chopped(1)) : campo == nome)
            return tecla == 13 ? l.enter : l.esc;
    }
    return {};
}

namespace {

// When an arrow may leave a field, judged by the caret position and the text.
enum class Quando { Nunca, NoFim, NoInicio, Sempre, NoInicioOuZero, NoFimNoInicioOuZero };

struct PassoSeta
{
    const char *campo;
    Quando direita;
    Quando esquerda;
    const char *paraDireita = nullptr;   // a field instead of the next one
    const char *paraEsquerda = nullptr;  // a field instead of the previous one
};

// Matches exact names only, searched in order; a field not listed takes no part in the arrow walk.
const PassoSeta *passoSeta(const QString &campo)
{
    using Q = Quando;
    static const PassoSeta tabela[] = {
        // the filter
        {"edt_ContaCodigoInicial", Q::NoFim, Q::Nunca},
        {"edt_ContaCodigoFinal", Q::NoFim, Q::NoInicio},
        {"edt_SubCategoriaCodigoInicial", Q::NoFim, Q::NoInicio},
        {"edt_SubCategoriaCodigoFinal", Q::NoFim, Q::NoInicio},
        {"edt_CategoriaCodigoInicial", Q::NoFim, Q::NoInicio},
        {"edt_CategoriaCodigoFinal", Q::NoFim, Q::NoInicio, "edt_MovimentoContendoFiltro1"},
        {"dtp_DataInicial", Q::Sempre, Q::Sempre},
        {"dtp_DataFinal", Q::Sempre, Q::Sempre},
        {"edt_MovimentoContendoFiltro1", Q::NoFim, Q::NoInicio, nullptr, "edt_CategoriaCodigoFinal"},
        {"edt_MovimentoContendoFiltro2", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoContendoFiltro3", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoContendoFiltro4", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoOuFiltro1", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoOuFiltro2", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoOuFiltro3", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoOuFiltro4", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoExcetoFiltro1", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoExcetoFiltro2", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoExcetoFiltro3", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoExcetoFiltro4", Q::Nunca, Q::NoInicio},
        // the editor
        {"edt_ContaCodigo", Q::NoFim, Q::Nunca},
        {"edt_MovimentoParcelas", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoSubCategoria", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoCategoria", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoDescricao", Q::NoFim, Q::NoInicio},
        {"edt_MovimentoValorPrevisto", Q::NoFim, Q::NoInicioOuZero},
        {"edt_MovimentoValorRealizado", Q::NoFim, Q::NoInicioOuZero},
        {"cbo_MovimentoDebCre", Q::Sempre, Q::Sempre},
        {"cbo_BaixadoSimNao", Q::Nunca, Q::Sempre},
        // the search panel
        {"edt_MovimentoPesquisaPorValorInicial", Q::NoFimNoInicioOuZero, Q::Nunca},
        {"edt_MovimentoPesquisaPorValorFinal", Q::Nunca, Q::NoInicioOuZero},
        // the replace panel: first, middle and last fields of its rows
        {"edt_DescricaoSubstituir", Q::NoFim, Q::Nunca},
        {"edt_ValorSubstituir", Q::NoFim, Q::Nunca},
        {"edt_ContaSubstituir", Q::NoFim, Q::Nunca},
        {"edt_SubCategoriaSubstituir", Q::NoFim, Q::Nunca},
        {"edt_CategoriaSubstituir", Q::NoFim, Q::Nunca},
        {"edt_ObservacaoSubstituir", Q::NoFim, Q::Nunca},
        {"edt_DescricaoSubstituirPor", Q::Nunca, Q::NoInicio},
        {"edt_ValorSubstituirPor", Q::Nunca, Q::NoInicio},
        {"edt_ContaSubstituirPor", Q::Nunca, Q::NoInicio},
        {"edt_SubCategoriaSubstituirPor", Q::Nunca, Q::NoInicio},
        {"edt_CategoriaSubstituirPor", Q::Nunca, Q::NoInicio},
        {"edt_ObservacaoSubstituirPor", Q::Nunca, Q::NoInicio},
        {"dtp_DataInicialSubstituir", Q::Sempre, Q::Nunca},
        {"cbo_DebitoOuCreditoSubstituir", Q::Sempre, Q::Nunca},
        {"dtp_DataFinalSubstituir", Q::Sempre, Q::Sempre},
        {"dtp_DataSubstituirPor", Q::Nunca, Q::Sempre},
        {"cbo_DebitoOuCreditoSubstituirPor", Q::Nunca, Q::Sempre},
    };
    for (const PassoSeta &p : tabela)
        if (campo == QLatin1String(p.campo))
            return &p;
    return nullptr;
}

bool vale(Quando q, int cursor, int tamanho, const QString &texto)
{
    // The end needs a caret that is not negative, and an empty text with the caret at 0 counts as
    // both at its start and at its end.
    const bool noFim = cursor >= 0 && cursor == tamanho;
    const bool noInicio = cursor == 0;
    // A value field showing exactly 0,00 lets the arrow leave whatever the caret position.
    const bool zero = texto.trimmed() == QLatin1String("0,00");
    switch (q) {
    case Quando::Nunca: return false;
    case Quando::NoFim: return noFim;
    case Quando::NoInicio: return noInicio;
    case Quando::Sempre: return true;
    case Quando::NoInicioOuZero: return noInicio || zero;
    case Quando::NoFimNoInicioOuZero: return noFim || noInicio || zero;
    }
    return false;
}

// The twelve words in three rows of four: Down walks a column, then on to
// the top of the next column; Up the same way back.
DestinoSeta palavraVizinha(const QString &campo, bool desce)
{
    static const char *const linhas[3] = {"edt_MovimentoContendoFiltro", "edt_MovimentoOuFiltro",
                                          "edt_MovimentoExcetoFiltro"};
    for (int l = 0; l < 3; ++l) {
        const QLatin1String prefixo(linhas[l]);
        if (!campo.startsWith(prefixo))
            continue;
        bool ok = false;
        const int coluna = campo.mid(prefixo.size()).toInt(&ok);
        if (!ok || coluna < 1 || coluna > 4)
            return {};
        // Words are numbered down the columns as (column-1)*3 + row. Down from
        // edt_MovimentoExcetoFiltro1 (row 2, column 1) gives index 3, which is
        // edt_MovimentoContendoFiltro2. Up from edt_MovimentoContendoFiltro1 gives -1, so focus
        // stays.
        int indice = (coluna - 1) * 3 + l + (desce ? 1 : -1);
        if (indice < 0 || indice >= 12)
            return {};
        return {DestinoSeta::Campo, QLatin1String(linhas[indice % 3]) + QString::number(indice / 3 + 1)};
    }
    return {};
}

} // namespace

bool CampoDaCaminhada(const QString &campo)
{
    return passoSeta(campo) != nullptr;
}

DestinoSeta DestinoTeclaSeta(const QString &campo, int tecla, int cursor, int tamanho, const QString &texto)
{
    // Up (38) and Down (40) move only between the twelve word fields; on any other field they
    // return the empty result.
    if (tecla == 38 || tecla == 40)
        return palavraVizinha(campo, tecla == 40);
    if (tecla != 37 && tecla != 39)
        return {};
    const PassoSeta *p = passoSeta(campo);
    if (!p)
        return {};
    const bool direita = tecla == 39;
    if (!vale(direita ? p->direita : p->esquerda, cursor, tamanho, texto))
        return {};
    // A listed override names the target field; otherwise the result asks for the next or previous
    // field.
    if (const char *para = direita ? p->paraDireita : p->paraEsquerda)
        return {DestinoSeta::Campo, QLatin1String(para)};
    return {direita ? DestinoSeta::Proximo : DestinoSeta::Anterior, QString()};
}

// --- field rules -----------------------------------------------------------------------------------

QString RegraSoDigitos(const QString &texto)
{
    // Only the last character is checked, as a just-typed one: "12a" gives an empty text, which
    // discards the digits before it too.
    if (texto.isEmpty())
        return texto;
    const QChar ultimo = texto.back();
    return ultimo >= u'0' && ultimo <= u'9' ? texto : QString();
}

bool TeclaCodigoAceita(QChar c)
{
    // Backspace (8) and Tab (9) pass as well as the ASCII digits.
    return c == QChar(8) || c == QChar(9) || (c >= u'0' && c <= u'9');
}

bool CodigoContaPesquisavel(const QString &texto, int *codigo)
{
    // An empty text, or any character outside ASCII 0-9 such as a sign or a space, is refused
    // before CodigoInteiro32 decides and receives codigo.
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return CodigoInteiro32(texto, codigo);
}

// --- all entries of the account range -------------------------------------------------------------

DatasLancamentos PeriodoTodoMovimento(const QString &conexao, bool todasContas, int contaInicial, int contaFinal,
                                      bool porDataMovimento)
{
    // The date column follows the filter's choice of movement date or posting date.
    const QString coluna = porDataMovimento ? QStringLiteral("MOVIMENTO.MOV_DATMOV") : QStringLiteral("MOVIMENTO.MOV_DATEFE");
    QString sql = QStringLiteral("select min(%1) as PRIMEIRA, max(%1) as ULTIMA from MOVIMENTO").arg(coluna);
    // The account range goes in as bound parameters, and only when not every account is wanted.
    if (!todasContas)
        sql += QStringLiteral(" where MOVIMENTO.MOV_CODCON >= :CODINI and MOVIMENTO.MOV_CODCON <= :CODFIM");
    SingleQuery q(conexao, sql);
    if (!todasContas) {
        q.setParam(QStringLiteral("CODINI"), contaInicial);
        q.setParam(QStringLiteral("CODFIM"), contaFinal);
    }
    DatasLancamentos r;
    if (!q.open()) {
        r.ok = false;
        r.erro = q.lastError();
        return r;
    }
    if (q.isEmpty())
        return r;
    r.primeira = q.value(QStringLiteral("PRIMEIRA")).toDate();
    r.ultima = q.value(QStringLiteral("ULTIMA")).toDate();
    // An aggregate query returns one row even when no entry matches, with null MIN and MAX; those
    // read as invalid dates and mark the result empty.
    r.vazio = !r.primeira.isValid() || !r.ultima.isValid();
    return r;
}
