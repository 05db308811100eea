/*
 * Holds the receipt window's language tables: captions and hints by object name, the issuer and
 * city placeholders, the closing sentence, the check messages and the pixel positions that move
 * with the language. Each row has one text per language column: Portuguese, English, Spanish,
 * French and Italian, in that order. A null entry or a -1 position keeps what was there before.
 * The window applies the Portuguese column first and the current language's after it.
 */
#include "receipts/dadosrecibotexts.h"

namespace DadosReciboTexts {

namespace {
// These short aliases let each row read as object name, kind (caption or hint) and its language
// texts.
constexpr TextoControle::Tipo L = TextoControle::Legenda;
constexpr TextoControle::Tipo D = TextoControle::Dica;
} // namespace

// Built once, on the first call, as a function-local static, so every caller shares one list. An
// object name may appear twice, once as caption and once as hint, as both buttons do. The window's
// own row sets its title. Gaps such as the Spanish caption of lbl_Recibo, or the English and
// Spanish hints of sbt_ReciboSair, are null and keep the Portuguese text applied before. The
// currency caption differs by language, and the window moves the amount field to follow that
// label.
const QList<TextoControle> &Controles()
{
    static const QList<TextoControle> textos = {
        {"frmDadosRecibo", L,
         {"Dados Recibo", "Receipt Information", "Datos del Recibo", "Informations sur le Récépissé",
          "Informazioni sulla Ricevuta"}},
        {"lbl_Recibo", L, {"Recibo", "Cash Receipt", nullptr, "Récépissé", "Ricevuta"}},
        {"lbl_Moeda", L, {"R$", "$", "$", "$", "$"}},
        {"lbl_RecebemosDe", L, {"Recebemos de", "Received from", "Recibí de", "Reçu de M", "Ricevuto da"}},
        {"lbl_ImportanciaDe", L, {"a importância de", "The Amount of", "La cantidad de", "La Somme de", "La somma de"}},
        {"lbl_ReferenteA", L, {"referente à", "For Payment of", "por", "Se Référant à", "Per"}},
        {"lbl_Assinatura", L, {"Assinatura", "Signature", "Firma", "Signature", "Firma"}},
        {"sbt_ReciboImprimir", L, {"I&mprimir", "Print", "Imprimir", "Imprimer", "Stampa"}},
        {"sbt_ReciboSair", L, {"&Sair", "Exit", "Salida", "Exit", "Esci"}},
        {"lbl_QuantidadeCopias", L,
         {"Quantidade de Cópias", "Number of Copies", "Cantidad de copias", "Nombre de Copies", "Numero di copie"}},
        {"edt_ValorRecibo", D,
         {"Digite o valor do recibo", "Type receipt amount", "Introduzca el valor del recibo",
          "Tapez le valeur de Récépissé", "Digitare il valore della ricevuta"}},
        {"edt_RecebemosDe", D,
         {"Digite de quem foi recebido", "Type Who paid", "Introduzca quién pagó", "Tapez qui a payé",
          "Digitare Chi ha pagato"}},
        {"edt_ValorExtenso1", D,
         {"Digite o valor por extenso ", "Type the value in letters", "Introduzca el valor en letras",
          "Tapez le valeur en lettres", "Digitare il valore in parole"}},
        {"edt_ValorExtenso2", D,
         {"Digite o valor por extenso ", "Type the value in letters", "Introduzca el valor en letras",
          "Tapez le valeur en lettres", "Digitare il valore in parole"}},
        {"edt_ReferenteA", D,
         {"Digite a que se refere o recibo", "Type ´For Payment of´", "Introduzca a la que se refiere",
          "Tapez ´Se Référant à´", "Per´"}},
        {"edt_Cidade", D,
         {"Digite a cidade de origem do recibo", "Type the city of origin of the receipt",
          "Introduzca la ciudad de origen del recibo", "Tapez la ville d´origine du récépissé",
          "Digitare la città d´origine della ricevuta"}},
        {"cb_Dia", D,
         {"Selecione o dia da emissão do recibo", "Type the day of receipt", "Introduzca el día de recibo",
          "Tapez le jour du récépissé", "Digitare il giorno della ricevuta"}},
        {"cb_Mes", D,
         {"Selecione o mês da emissão do recibo", "Type the month of receipt", "Introduzca el mes de recibo",
          "Tapez le mois du récépissé", "Digitare il mese della ricevuta"}},
        {"cb_Ano", D,
         {"Selecione o ano da emissão do recibo", "Type the year of receipt", "Introduzca el año del recibo",
          "Tapez l´année du récépissé", "Digitare l´anno della ricevuta"}},
        {"edt_Emitente", D,
         {"Dgite o emitente do recibo", "Who is issuer the receipt", "Quién es el emisor del recibo",
          "Qui est émetteur du récépissé", "Chi è l´emittente della ricevuta"}},
        {"sbt_ReciboImprimir", D,
         {"Imprime o recibo", "Print the receipt", "Imprime el recibo", "Imprimer le Récépissé",
          "Stampare la ricevuta"}},
        {"sbt_ReciboSair", D,
         {"Sai da tela de preenchimento do recibo", nullptr, nullptr, "Quitte les écrans",
          "Uscire dalla schermata di riempimento della ricevuta"}},
        {"cb_QuantidadeCopias", D,
         {"Seleciona a quantidade 1 ou 2 cópias do recibo", "Select quantity 1 or 2 copies of the receipt",
          "Selecciona la cantidad 1 o 2 copias del recibo", "Sélectionnez le numéro 1 ou 2 copies de la récépissé",
          "Selezionare il numero 1 o 2 copie della ricevuta"}},
    };
    return textos;
}

// This issuer placeholder is proposed in the issuer field and upper-cased by Propoe. The
// Portuguese entry leaves dots for the user to replace.
const TextoIdiomas Emitente = {"EMITENTE ...  CPF / CNPJ.... ", "NAME OF ISSUER OF THE RECEIPT AND DOCUMENT",
                               "NOMBRE DEL EMISOR DEL RECIBO Y DOCUMENTO",
                               "NOM DE L´ÉMETTEUR DU RÉCÉPISSÉ ET DU DOCUMENT",
                               "NOME DELL´EMITTENTE DELLA RICEVUTA E DOCUMENTO"};
// Propoe upper-cases the city placeholder, so the English column shows as CITY.
const TextoIdiomas Cidade = {"CIDADE", "City", "Ciudad", "Ville", "Città"};
// Only the Portuguese column holds the closing sentence. The window shows that label only in
// Portuguese or in a language with no column index.
const TextoIdiomas Clareza = {"Para maior clareza, firmamos o presente,", nullptr, nullptr, nullptr, nullptr};

// These are the messages of Verifica's checks, one for each Campo value other than Nenhum, in the
// order the checks run.
const TextoIdiomas ValorInvalido = {"Valor do Recibo Inválido", "Invalid Receipt Amount", "Valor del Recibo Inválido",
                                    "Récépissé de Valeur non Valide", "Valore di Ricevuta non Valido"};
const TextoIdiomas PreenchaExtenso = {"Preencher o Campo ´a importância de", "Fill ´The Amount of´",
                                      "Rellene ´La cantidad de´", "Remplir ´La Somme de´", "Riempire ´La somma de´"};
const TextoIdiomas PreenchaRecebemos = {"Preencher o Campo ´Recebemos de´", "Fill ´Received from´",
                                        "Rellene ´Recibí de´", "Remplir ´Reçu de M´", "Riempire ´Ricevuto da´"};
const TextoIdiomas PreenchaReferente = {"Preencher o Campo ´Referente à´", "Fill ´For Payment of´", "Rellene ´Por´",
                                        "Remplir ´Se Référant à´", "Riempire ´Per´"};
const TextoIdiomas PreenchaCidade = {"Preencher o Campo ´Cidade´", "Fill ´City´", "Rellene ´Ciudad´",
                                     "Remplir ´Ville´", "Riempire ´Città´"};

// For each object name, the first list holds the x for each language column and the second the
// width; -1 keeps the design value. For edt_RecebemosDe in English, x moves from 104 to 128 and
// the width from 603 to 579, so the right edge stays at 707. The window then stretches the copies
// label up to 2 pixels before its list: in Portuguese that is 392 - 262 - 2 = 128 pixels wide.
const QList<Posicao> &Posicoes()
{
    // Payer and purpose fields, title, currency, copies label and list; the
    // Italian payer caption 2 to the left.
    static const QList<Posicao> posicoes = {
        {"edt_RecebemosDe", {104, 128, -1, 128, 128}, {603, 579, -1, 579, 579}},
        {"edt_ReferenteA", {104, 128, -1, 128, 128}, {603, 579, -1, 579, 579}},
        {"lbl_Recibo", {600, 532, -1, 570, 589}, {-1, -1, -1, -1, -1}},
        {"lbl_Moeda", {540, 516, -1, 516, 516}, {-1, -1, -1, -1, -1}},
        {"lbl_QuantidadeCopias", {262, 281, 285, 292, 291}, {-1, -1, -1, -1, -1}},
        {"cb_QuantidadeCopias", {392, 389, 397, 404, 389}, {-1, -1, -1, -1, -1}},
        {"lbl_RecebemosDe", {16, -1, -1, -1, 14}, {-1, -1, -1, -1, -1}},
    };
    // One shared list, built on the first call.
    return posicoes;
}

} // namespace DadosReciboTexts
