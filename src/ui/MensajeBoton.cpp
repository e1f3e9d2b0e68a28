/*
 * Builds and shows message boxes from an integer style that packs the buttons, the icon and the
 * default button. EstiloDe packs a CajaMensaje's choices into that integer, and DecodificarEstilo
 * unpacks it into Qt button types, an icon and a default position. CrearCajaMensaje builds the
 * QMessageBox from it, labelling each button through BuscarTraduccion; RespuestaCaja maps the
 * pressed button back to a numeric id through IdDeBoton. MensajeroVentanas runs the box modally
 * and feeds Presentar through the same path.
 */
#include "ui/MensajeBoton.h"

#include "ui/Traduccion.h"

#include <QtWidgets/QPushButton>

namespace zeplar {

namespace {

using BotonEstandar = QMessageBox::StandardButton;

// The language label of each button; a button without a text keeps Qt's own.
QString EtiquetaBoton(BotonEstandar boton)
{
    // These labels are not shown directly: they are the keys looked up under "Generic" in
    // CrearCajaMensaje, and an empty result leaves Qt's label.
    switch (boton) {
    case QMessageBox::Ok: return QStringLiteral("OK");
    case QMessageBox::Cancel: return QStringLiteral("Cancelar");
    case QMessageBox::Abort: return QStringLiteral("Abortar");
    case QMessageBox::Retry: return QStringLiteral("Reintentar");
    case QMessageBox::Ignore: return QStringLiteral("Ignorar");
    case QMessageBox::Yes: return QStringLiteral("Si");
    case QMessageBox::No: return QStringLiteral("No");
    default: return {};
    }
}

// The style of a box: its buttons, icon and default button.
int EstiloDe(Botones botones, Icono icono, Respuesta porDefecto)
{
    // The second button (No) or the third (Cancel) as default.
    int estilo = porDefecto == Respuesta::No ? 256 : porDefecto == Respuesta::Cancelar ? 512 : 0;
    // The button set is added to the default bits; Aceptar adds 0, which decodes back to a single
    // OK.
    switch (botones) {
    case Botones::Aceptar: break;
    case Botones::SiNoCancelar: estilo += 3; break;
    case Botones::SiNo: estilo += 4; break;
    }
    // The icon is added last; for example Respuesta::No, SiNo and Pregunta give 256 + 4 + 32 =
    // 292.
    switch (icono) {
    case Icono::Critico: return estilo + 16;
    case Icono::Pregunta: return estilo + 32;
    case Icono::Exclamacion: return estilo + 48;
    case Icono::Informacion: return estilo + 64;
    case Icono::Ninguno: break;
    }
    return estilo;
}

} // namespace

EstiloMensaje DecodificarEstilo(int estilo)
{
    EstiloMensaje resultado;
    // The low three bits choose the button set; values 0, 6 and 7 all fall to the single OK
    // button.
    switch (estilo & 7) {
    case 1: resultado.botones = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case 2: resultado.botones = {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}; break;
    case 3: resultado.botones = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
    case 4: resultado.botones = {QMessageBox::Yes, QMessageBox::No}; break;
    case 5: resultado.botones = {QMessageBox::Retry, QMessageBox::Cancel}; break;
    default: resultado.botones = {QMessageBox::Ok}; break;
    }
    // Bits 4 to 6 choose the icon; a value not listed leaves NoIcon.
    switch (estilo & 0x70) {
    case 16: resultado.icono = QMessageBox::Critical; break;
    case 32: resultado.icono = QMessageBox::Question; break;
    case 48: resultado.icono = QMessageBox::Warning; break;
    case 64: resultado.icono = QMessageBox::Information; break;
    default: break;
    }
    // Bits 8 and 9 give the default position, limited to the last button: 292 gives (292 & 0x300)
    // >> 8 = 1, the No of Yes and No, while 512 on a box with only OK gives min(0, 2) = 0.
    resultado.porDefecto = qMin(int(resultado.botones.size()) - 1, (estilo & 0x300) >> 8);
    return resultado;
}

// Cancel, and any button not listed, maps to 2.
int IdDeBoton(QMessageBox::StandardButton boton)
{
    switch (boton) {
    case QMessageBox::Ok: return 1;
    case QMessageBox::Abort: return 3;
    case QMessageBox::Retry: return 4;
    case QMessageBox::Ignore: return 5;
    case QMessageBox::Yes: return 6;
    case QMessageBox::No: return 7;
    default: return 2;
    }
}

std::unique_ptr<QMessageBox> CrearCajaMensaje(const FuenteTextos& textos, const QString& texto, int estilo,
                                              const QString& titulo, int idBoton, const QString& textoBoton)
{
    const EstiloMensaje forma = DecodificarEstilo(estilo);
    auto caja = std::make_unique<QMessageBox>(forma.icono, titulo, texto);
    for (int i = 0; i < forma.botones.size(); ++i) {
        const BotonEstandar tipo = forma.botones.at(i);
        QAbstractButton* boton = caja->addButton(tipo);
        // The button whose id equals idBoton takes textoBoton; an idBoton of 0 matches no button,
        // since IdDeBoton never returns 0.
        const QString etiqueta = IdDeBoton(tipo) == idBoton
                                     ? textoBoton
                                     : BuscarTraduccion(textos, QStringLiteral("Generic"), EtiquetaBoton(tipo), {});
        // An empty label, either from the lookup or as a given textoBoton, keeps the text Qt gave
        // the standard button.
        if (!etiqueta.isEmpty())
            boton->setText(etiqueta);
        if (i == forma.porDefecto)
            caja->setDefaultButton(tipo);
    }
    return caja;
}

int RespuestaCaja(const QMessageBox& caja)
{
    QAbstractButton* pulsado = caja.clickedButton();
    // With no clicked button (the box was closed), the answer is 2, as for Cancel.
    return pulsado ? IdDeBoton(caja.standardButton(pulsado)) : 2;
}

qint16 MensajeroVentanas::MostrarMensajeBoton(const QString& texto, int estilo, const QString& titulo, int idBoton,
                                              const QString& textoBoton)
{
    const std::unique_ptr<QMessageBox> caja = CrearCajaMensaje(textos_, texto, estilo, titulo, idBoton, textoBoton);
    // exec blocks until the box closes; the box is freed when caja goes out of scope, after its
    // answer is read.
    caja->exec();
    return qint16(RespuestaCaja(*caja));
}

Respuesta MensajeroVentanas::Presentar(const CajaMensaje& caja)
{
    // Packs the box's choices into a style, passes id 0 so that no button gets a custom text, and
    // casts the returned button id directly to Respuesta.
    return Respuesta(
        MostrarMensajeBoton(caja.texto, EstiloDe(caja.botones, caja.icono, caja.porDefecto), caja.titulo, 0, {}));
}

} // namespace zeplar
