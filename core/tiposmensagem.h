#pragma once

#include <QString>

// Message-box types and answers, as every module that asks or tells the
// user names them; the box itself is in core/caixamensagem.h.
//
// The type is an icon value plus a button-set value (64 information with
// OK, 36 question with Yes and No); the result is the code of the chosen
// button.

// Icons: the part of the type that is a multiple of 16.
enum IconeMensagem {
    IconeErro = 16,
    IconePergunta = 32,
    IconeAdvertencia = 48,
    IconeInformacao = 64,
};

// Button sets: the type minus the icon value.
enum BotoesMensagem {
    BotoesOK = 0,
    BotoesOKCancelar = 1,
    BotoesAnularRepetirIgnorar = 2,
    BotoesSimNaoCancelar = 3,
    BotoesSimNao = 4,
    BotoesRepetirCancelar = 5,
};

// Result codes of the buttons.
enum RespostaCaixa {
    RespostaOK = 1,
    RespostaCancelar = 2,
    RespostaAnular = 3,
    RespostaRepetir = 4,
    RespostaIgnorar = 5,
    RespostaSim = 6,
    RespostaNao = 7,
};

// The types the program uses almost everywhere.
inline constexpr int TipoInformacao = int(IconeInformacao) + int(BotoesOK);  // 64
inline constexpr int TipoPergunta = int(IconePergunta) + int(BotoesSimNao);  // 36

// The box's title in a language: "Atenção", "Attention", "Atención",
// "Attention", "Attenzione"; empty for a code outside the five.
QString TituloMensagem(const QString &idioma);
