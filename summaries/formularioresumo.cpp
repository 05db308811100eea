/*
 * Chooses which printed form a summary uses and creates that form through one factory registered
 * at start-up. EscolheFormularioResumo decides by kind alone for most kinds. For kinds 10 to 14 it
 * tests the sort caption against the word groups of PalavrasLegenda in a fixed order.
 * NomeFormularioResumo gives each form's class name, which the error texts use.
 * CriaRelatorioResumo needs DefineRelatorioResumo to have been called first. When no factory is
 * registered, or the factory returns nothing without a reason, it fills erro with a text in the
 * current language that names the form.
 */
#include "summaries/formularioresumo.h"

#include "core/globals.h"
#include "summaries/resumostexts.h"

#include <QStringList>

namespace {

GeraRelatorioResumo &geradorRegistrado()
{
    // A function-local static: it stays empty until DefineRelatorioResumo stores a factory, and
    // every later CriaRelatorioResumo shares it.
    static GeraRelatorioResumo gera;
    return gera;
}

} // namespace

const PalavrasLegendaResumo &PalavrasLegenda()
{
    // Built once, on first use. The entries are matched as substrings, so a fragment such as "bit"
    // or "Ann" matches any caption that contains it.
    static const PalavrasLegendaResumo p = [] {
        PalavrasLegendaResumo w;
        w.datas = {QStringLiteral("Dia"), QStringLiteral("Mês"), QStringLiteral("Ano"), QStringLiteral("Day"),
                   QStringLiteral("Month"), QStringLiteral("Year"), QStringLiteral("Día"), QStringLiteral("Mes"),
                   QStringLiteral("Año"), QStringLiteral("Jour"), QStringLiteral("Mois"), QStringLiteral("Ann"),
                   QStringLiteral("Gio")};
        w.valores = {QStringLiteral("bit"), QStringLiteral("dit"), QStringLiteral("Saldo"),
                     QStringLiteral("Balance"), QStringLiteral("Solde")};
        w.contas = {QStringLiteral("Conta"), QStringLiteral("Account"), QStringLiteral("Cuenta"),
                    QStringLiteral("Compte"), QStringLiteral("Conto")};
        // A name fragment comes first, then every value word. A kind 13 caption holding a value
        // word therefore prints without groups, unless an account word was found first.
        w.descricaoOuValores = QStringList{QStringLiteral("escri")} + w.valores;
        w.categorias = {QStringLiteral("Cat"), QStringLiteral("cat")};
        return w;
    }();
    return p;
}

// Stops at the first word found; an empty list, or a caption holding none of the words, gives
// false.
bool LegendaTemAlguma(const QString &legenda, const QStringList &palavras)
{
    for (const QString &p : palavras)
        if (legenda.contains(p, Qt::CaseSensitive))
            return true;
    return false;
}

QString NomeFormularioResumo(FormularioResumo forma)
{
    switch (forma) {
    case FormularioResumo::Nenhum: return QString();
    case FormularioResumo::ResumoNaConsulta123: return QStringLiteral("TfrmResumoNaConsulta123");
    case FormularioResumo::RelResumoNaConsulta4: return QStringLiteral("Tfrm_RelResumoNaConsulta4");
    case FormularioResumo::RelResumoNaConsulta678ComSubtituloDia:
        return QStringLiteral("TfrmRelResumoNaConsulta678ComSubtituloDia");
    case FormularioResumo::RelResumoNaConsulta678SemSubtitulo:
        return QStringLiteral("TfrmRelResumoNaConsulta678SemSubtitulo");
    case FormularioResumo::RelResumoNaConsulta678ComSubtitulo:
        return QStringLiteral("TfrmRelResumoNaConsulta678ComSubtitulo");
    case FormularioResumo::RelResumoNaConsulta9ComSubtituloConta:
        return QStringLiteral("TfrmRelResumoNaConsulta9ComSubtituloConta");
    case FormularioResumo::RelResumoNaConsulta9SemSubtitulo:
        return QStringLiteral("TfrmRelResumoNaConsulta9SemSubtitulo");
    case FormularioResumo::RelResumoNaConsulta9ComSubtituloCategoria:
        return QStringLiteral("TfrmRelResumoNaConsulta9ComSubtituloCategoria");
    case FormularioResumo::RelResumoNaConsulta10SemSubtitulo:
        return QStringLiteral("TfrmRelResumoNaConsulta10SemSubtitulo");
    case FormularioResumo::RelResumoNaConsulta16: return QStringLiteral("TfrmRelResumoNaConsulta16");
    }
    // Reached only for a value outside the enumeration, which still gets an empty name.
    return QString();
}

FormularioResumo EscolheFormularioResumo(int tipo, const QString &legenda)
{
    const PalavrasLegendaResumo &p = PalavrasLegenda();
    const auto TemAlguma = &LegendaTemAlguma;
    const QStringList &datas = p.datas, &valores = p.valores, &contas = p.contas;
    const QStringList &descricaoOuValores = p.descricaoOuValores, &categorias = p.categorias;

    switch (tipo) {
    case 1: case 2: case 3:
        return FormularioResumo::ResumoNaConsulta123;
    case 4: case 5:
        return FormularioResumo::RelResumoNaConsulta4;
    case 10: case 11: case 12:
        // Tested in this order: a caption holding both a date word and a value word takes the
        // date-grouped form.
        if (TemAlguma(legenda, datas))
            return FormularioResumo::RelResumoNaConsulta678ComSubtituloDia;
        if (TemAlguma(legenda, valores))
            return FormularioResumo::RelResumoNaConsulta678SemSubtitulo;
        if (TemAlguma(legenda, contas))
            return FormularioResumo::RelResumoNaConsulta678ComSubtitulo;
        return FormularioResumo::Nenhum;
    case 13: case 14:
        // Example: for kind 13, a caption containing both "Conta" and "Saldo" takes the
        // account-grouped form, because accounts are tested before values.
        if (TemAlguma(legenda, contas))
            return FormularioResumo::RelResumoNaConsulta9ComSubtituloConta;
        if (TemAlguma(legenda, descricaoOuValores))
            return FormularioResumo::RelResumoNaConsulta9SemSubtitulo;
        if (TemAlguma(legenda, categorias))
            return FormularioResumo::RelResumoNaConsulta9ComSubtituloCategoria;
        return FormularioResumo::Nenhum;
    case 15: case 16: case 17:
        return FormularioResumo::RelResumoNaConsulta10SemSubtitulo;
    case 18:
        return FormularioResumo::RelResumoNaConsulta16;
    // Kinds 6 to 9, and any kind outside 1 to 18, arrive here.
    default:
        return FormularioResumo::Nenhum;
    }
}

void DefineRelatorioResumo(GeraRelatorioResumo gera)
{
    geradorRegistrado() = std::move(gera);
}

std::unique_ptr<RelatorioResumo> CriaRelatorioResumo(FormularioResumo forma, const ConsultaAtual &consulta,
                                                     QString &erro)
{
    // Cleared first so that a reason from an earlier call never carries into this one; a Nenhum
    // form returns null with erro still empty.
    erro.clear();
    if (forma == FormularioResumo::Nenhum)
        return nullptr;
    if (!geradorRegistrado()) {
        // The form's class name fills the message's %1.
        erro = TextoNoIdioma(ResumosTexts::SemFormularioRegistrado, IdiomaAtual).arg(NomeFormularioResumo(forma));
        return nullptr;
    }
    // The factory may fill erro itself, and its reason is kept.
    auto formulario = geradorRegistrado()(forma, consulta, erro);
    // The generic text replaces an empty erro only when the factory returns null without giving a
    // reason.
    if (!formulario && erro.isEmpty())
        erro = TextoNoIdioma(ResumosTexts::FormularioNaoMontado, IdiomaAtual).arg(NomeFormularioResumo(forma));
    return formulario;
}
