/*
 * Defines the duplicate dialog's texts: the window caption, the four labels, and the six hints for
 * its fields and buttons. Each has five strings in the header's P, I, E, F, T column order.
 * Rotulos and Dicas pair each text with the object name of its widget.
 */
#include "entries/duplicacaotexts.h"

namespace DuplicacaoTexts {

const TextoIdiomas Janela = {"Duplicação ", "Dates in the duplication", "Fechas para la duplicación",
                             "Dates de duplication", "Date di duplicazione"};

// Captions for the two date fields and the two value fields, in this order: movement date,
// effective date, estimated value, realized value.
const Texto Rotulos[4] = {
    {"lbl_MovimentoData", {"Movimento", "Transaction", "Transacción", "Transaction", "Operazione"}},
    {"lbl_EfetivacaoData", {"Efetivação", "Posting", "Efectiva", "Efectiva", "Effettiva"}},
    {"lbl_ValorPrevisto", {"Previsto", "Estimated", "Estimado", "Estimée", "Stimato"}},
    {"lbl_ValorRealizado", {"Realizado", "Realized", "Realizado", "Réalisée", "Realizatto"}},
};

// The two value hints tell the user that 0,00 keeps the entry's own amount, which is what
// ValorDaCopia does with a zero text. The two date hints follow, and the last two entries are the
// confirm and exit buttons.
const Texto Dicas[6] = {
    {"edt_ValorPrevistoParaDuplicar",
     {"Digite o valor previsto para duplicar (0,00 mantém o valor original)",
      "Type the estimated amount to be duplicated (0.00 keeps the original amount).",
      "Introduzca el valor estimado que desea duplicar (0,00 mantiene el valor original).",
      "Tapez de la valeur estimée à dupliquer (0,00 conserve la valeur d´origine)",
      "Digitare il valore stimato per la duplicazione (0,00 mantiene il valore originale)"}},
    {"edt_ValorRealizadoParaDuplicar",
     {"Digite o valor realizado para duplicar (0,00 mantém o valor original)",
      "Type the realized amount to be duplicated (0.00 keeps the original amount).",
      "Introduzca el valor realizado que desea duplicar (0,00 mantiene el valor original).",
      "Tapez de la valeur Réalisée à dupliquer (0,00 conserve la valeur d´origine)",
      "Digitare il valore realizzato per la duplicazione (0,00 mantiene il valore originale)"}},
    {"dtp_MovimentoData",
     {"Digite a data do movimento para duplicar", "Type the transaction date to duplication",
      "Introduzca la fecha de la transacción a duplicar", "Tapez la date de la transaction à dupliquer",
      "Digitare la data dell´operazione per la duplicazione"}},
    {"dtp_EfetivacaoData",
     {"Digite a data de efetivação para duplicar", "Type the posting date to duplication",
      "Introduzca la fecha efectiva a duplicar", "Tapez la date d´effet à dupliquer",
      "Digitare la data effettiva per la duplicazione"}},
    {"sbt_ConfirmaDatas",
     {"Confirma para duplicar", "Confirm the transaction date and posting date for duplication",
      "Confirma la fecha de la transacción y la fecha efectiva a duplicar",
      "Confirmer la date de la transaction et la date d´effet à dupliquer",
      "Confermare la data dell´operazione e la data effettiva per la duplicazione"}},
    {"sbt_DuplicarCancelar", {"Sai ", "Exit", "Salida", "Quitte", "Esce"}},
};

} // namespace DuplicacaoTexts
