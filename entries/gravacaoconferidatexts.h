#pragma once

#include "core/idioma.h"

// Texts of the writes into listed entries (P, I, E, F, T).
namespace GravacaoConferidaTexts {

// Some entry is no longer the one the listing read: nothing was written.
inline constexpr TextoIdiomas ConsultarNovamente = {
    "Os lançamentos foram alterados em outro computador desde a consulta.\rNada foi gravado: execute a consulta "
    "novamente.",
    "The entries were changed on another computer since the query.\rNothing was saved: run the query again.",
    "Las transacciones fueron cambiadas en otro ordenador desde la consulta.\rNada fue grabado: ejecute la "
    "consulta nuevamente.",
    "Les écritures ont été modifiées sur un autre ordinateur depuis la consultation.\rRien n'a été enregistré : "
    "relancez la consultation.",
    "Le operazioni sono state modificate su un altro computer dopo la consultazione.\rNiente è stato salvato: "
    "eseguire di nuovo la consultazione."};

// %1: how many entries another desktop changed since the read and were
// left as they were.
inline constexpr TextoIdiomas Deixados = {
    "Lançamentos alterados em outro computador desde a consulta, deixados como estavam: %1",
    "Entries changed on another computer since the query, left as they were: %1",
    "Transacciones cambiadas en otro ordenador desde la consulta, dejadas como estaban: %1",
    "Écritures modifiées sur un autre ordinateur depuis la consultation, laissées telles quelles : %1",
    "Operazioni modificate su un altro computer dopo la consultazione, lasciate come erano: %1"};

} // namespace GravacaoConferidaTexts
