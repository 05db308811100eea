#pragma once

// Five receipts for the receipt listing, and the filter that lists them all.
//
//  nº data        valor    recebemos        referente        cidade     emitente  imagem
//   1 05/03/2015    10,00  JOSE SILVA       ALUGUEL CASA 2   CAMPINAS   ANA       -
//   2 10/03/2015    50,00  MARIA            LUZ              SANTOS     BETO      S
//   3 01/04/2015   125,50  O'BRIEN          ALUGUEL LOJA     CAMPINAS   ANABELA   -
//   4 20/04/2015    60,00  JOAO 50%_OFF     AGUA             SAO PAULO  (none)    -
//   5 02/05/2015 1.234,56  casa minuscula   MERCADO          CAMPINAS   CARLOS    S

#include "reciboteste.h"

#include "receipts/relacaorecibos.h"

struct RelacaoTeste : ReciboTeste
{
    bool criaRecibos()
    {
        if (!cria())
            return false;
        const QByteArray imagem("\xff\xd8\xff\xe0 not really a picture", 24);
        return recibo(1, QDate(2015, 3, 5), QStringLiteral("10.00"), QStringLiteral("JOSE SILVA"),
                      QStringLiteral("ALUGUEL CASA 2"), QStringLiteral("CAMPINAS"), QStringLiteral("ANA"))
               && recibo(2, QDate(2015, 3, 10), QStringLiteral("50.00"), QStringLiteral("MARIA"), QStringLiteral("LUZ"),
                         QStringLiteral("SANTOS"), QStringLiteral("BETO"), QString(), imagem)
               && recibo(3, QDate(2015, 4, 1), QStringLiteral("125.50"), QStringLiteral("O'BRIEN"),
                         QStringLiteral("ALUGUEL LOJA"), QStringLiteral("CAMPINAS"), QStringLiteral("ANABELA"))
               && recibo(4, QDate(2015, 4, 20), QStringLiteral("60.00"), QStringLiteral("JOAO 50%_OFF"),
                         QStringLiteral("AGUA"), QStringLiteral("SAO PAULO"), QString())
               && recibo(5, QDate(2015, 5, 2), QStringLiteral("1234.56"), QStringLiteral("casa minuscula"),
                         QStringLiteral("MERCADO"), QStringLiteral("CAMPINAS"), QStringLiteral("CARLOS"), QString(),
                         imagem)
               && contador(5);
    }

    // The whole of 2015, nothing else.
    static RelacaoRecibos::Filtro ano2015()
    {
        RelacaoRecibos::Filtro f;
        f.dataInicial = QDate(2015, 1, 1);
        f.dataFinal = QDate(2015, 12, 31);
        return f;
    }

    static QString numeros(const RelacaoRecibos::Relacao &r)
    {
        QStringList n;
        for (const RelacaoRecibos::Linha &l : r.linhas)
            n << QString::number(l.numero);
        return n.join(QLatin1Char(','));
    }

    static QString imagens(const RelacaoRecibos::Relacao &r)
    {
        QString s;
        for (const RelacaoRecibos::Linha &l : r.linhas)
            s += l.imagem ? QLatin1Char('S') : QLatin1Char('N');
        return s;
    }
};
