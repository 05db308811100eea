#pragma once

#include <QString>

#include <functional>

class TdmPrincipal;

// The renumbering of entries: the entries dated from 1 January 2000 get the
// numbers that follow the highest number of the older entries, in order of
// movement date (equal dates in the order of their old numbers), and the
// entry counter becomes the last number given.
namespace CorrigeSequencial {

// The highest value a number may take (MOV_SEQUE is a 32-bit integer).
inline constexpr qint64 MaiorNumero = 2147483647;

// The parking offset the window proposes: the smallest multiple of 1000,
// at least 1000, that is not below the counter nor the highest number in
// use.
qint64 PropoeApoio(qint64 seqMovimento, qint64 maiorNumero);

// BaseSequencial: the highest number of the entries dated before
// 2000/1/1, 0 when there are none. False with erro on a database error.
bool PesquisaSequencial(TdmPrincipal *dm, qint64 &base, QString &erro);
// The highest number of all entries, 0 when there are none.
bool MaiorSequencial(TdmPrincipal *dm, qint64 &maior, QString &erro);

struct Resultado
{
    enum Situacao {
        SemCorrecao,     // every entry already had its number
        Corrigido,       // renumbered and stored
        ApoioRecusado,   // the offset could collide or overflow: nothing done
        Falhou,          // a database error: everything rolled back
    };
    Situacao situacao = Falhou;
    int corrigidos = 0;       // entries that got a new number
    qint64 seqMovimento = 0;  // the counter as stored afterwards
    qint64 minimoApoio = 0;   // ApoioRecusado: the lowest offset that is safe
    QString erro;             // Falhou: the database's reason
};

// Both passes and the counter in one transaction. progresso(feitos, total)
// follows the gauge: total is twice the number of entries renumbered.
Resultado Executa(TdmPrincipal *dm, qint64 apoio,
                  const std::function<void(int feitos, int total)> &progresso = {});

} // namespace CorrigeSequencial
