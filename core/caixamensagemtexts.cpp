/*
 * Defines the box's seven button actions, each with its result code and captions in P, I, E, F, T
 * order, plus the box title by language.
 */
#include "core/caixamensagemtexts.h"

namespace CaixaMensagemTexts {

const AcaoCaixa Acoes[QuantidadeAcoes] = {
    {"actOK", RespostaOK, {"&OK", "&OK", "&OK", "&OK", "&OK"}},
    {"actCancelar", RespostaCancelar, {"&Cancelar", "Cancel", "&Cancelar", "&Cancelar", "&Cancelar"}},
    {"actAnular", RespostaAnular, {"&Anular", "Cancel", "&Anular", "&Anular", "&Anular"}},
    {"actRepetir", RespostaRepetir, {"&Repetir", "Repeat", "&Repetir", "&Repetir", "&Repetir"}},
    {"actIgnorar", RespostaIgnorar, {"&Ignorar", "Ignore", "&Ignorar", "&Ignorar", "&Ignorar"}},
    {"actSIM", RespostaSim, {"&Sim", "Yes", "Sí", "Oui", "Sì"}},
    {"actNAO", RespostaNao, {"&Não", "No", "No", "Non", "Non"}},
};

const TextoIdiomas Titulo = {"Atenção", "Attention", "Atención", "Attention", "Attenzione"};

} // namespace CaixaMensagemTexts

// Unlike a button caption, the title takes no Portuguese fallback here; every column of Titulo is
// filled.
QString TituloMensagem(const QString &idioma)
{
    return CaixaMensagemTexts::Titulo.em(idioma);
}
