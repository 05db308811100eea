#pragma once

#include "core/money.h"

#include <QDate>
#include <QString>

#include <vector>

class ClientDataSet;

// DadosGrafico: the charts window's own copy of the period query's listing,
// taken once per opening, with its three orders. The charts walk the copy
// and never the database.

// One listed row as the charts read it. Amounts are exact; an empty source
// value arrives as 0 (amounts, sequence number), as day zero of the date
// count, 30 December 1899 (dates), or as the empty text (codes, sign).
struct LinhaGrafico
{
    qint32 datmov = 0;       // MOV_DATMOV, Julian day
    qint32 datefe = 0;       // MOV_DATEFE, Julian day
    Money credito;           // CREDITO: the value basis on the credit side, else 0
    Money debito;            // DEBITO: the value basis on the debit side, else 0
    Money saldo;             // MOV_SALDO: the running balance after the row
    Money valrea;            // MOV_VALREA
    Money valpre;            // MOV_VALPRE
    qint32 codcat = 0;       // MOV_CODCAT, held as a number, compared as text
    qint32 subcat = 0;       // MOV_SUBCAT, the same
    bool semCodcat = false;  // empty category: the empty text
    bool semSubcat = false;
    char16_t debcre = 0;     // MOV_DEBCRE "D" or "C"; 0 for the empty text
    qint32 seque = 0;        // MOV_SEQUE

    qint32 data(bool porDataMovimento) const { return porDataMovimento ? datmov : datefe; }
    // The code as the copy holds it: its decimal text, or the empty text.
    QString textoCategoria() const { return semCodcat ? QString() : QString::number(codcat); }
    QString textoSubcategoria() const { return semSubcat ? QString() : QString::number(subcat); }
};

// The Julian day of the date count's day zero.
qint32 DiaZeroDatas();

class DadosGrafico
{
public:
    // OrdemDadosGrafico: "1" INDICE1, "2" INDICE2, "3" INDICE3.
    enum class Ordem { Data = 1, Subcategoria = 2, Categoria = 3 };

    // Copies every listed row in the listing's walk order without moving
    // its cursor.
    void copiaListagem(const ClientDataSet &listagem);
    void adiciona(const LinhaGrafico &linha);
    void limpa();

    int quantidade() const { return int(m_linhas.size()); }
    bool vazio() const { return m_linhas.empty(); }

    // Makes an order current (OrdenaDados), the date of its keys being the
    // movement date or the effective date:
    //  Data          date, MOV_SEQUE                         (INDICE1)
    //  Subcategoria  MOV_SUBCAT as text, date                (INDICE2)
    //  Categoria     MOV_CODCAT as text, date, MOV_SEQUE     (INDICE3)
    // Rows of equal keys keep the order they were copied in.
    // Sorts only when the order or its date changes.
    void ordena(Ordem ordem, bool porDataMovimento);
    // How many times the copy was sorted since it was taken.
    int ordenacoes() const { return m_ordenacoes; }

    // The row at a position of the current order.
    const LinhaGrafico &linha(int posicao) const { return m_linhas[size_t(m_ordem[size_t(posicao)])]; }

private:
    // Each row's code ranked among the copy's codes by their texts.
    std::vector<qint32> posicoesPorTexto(bool categoria) const;

    std::vector<LinhaGrafico> m_linhas;
    std::vector<int> m_ordem;
    int m_ordemAtual = 0;  // Ordem * 2 + 1 for the effective date; 0 none
    int m_ordenacoes = 0;
};
