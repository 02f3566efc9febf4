/* Reads the text of the QR code in a PNG image, as a phone's camera app
 * would, for tests of the pages that show one. Written in C: the reader's
 * C++ interface brings exceptions, which this code base does without.
 *
 *   char text[512];
 *   size_t size = ReadQrCodeFromPng(png, png_size, text, sizeof(text));
 *
 * Threading: any; no state. */

#ifndef BROWSER_UI_WEBUI_SETTINGS_TEST_QR_CODE_READER_H_
#define BROWSER_UI_WEBUI_SETTINGS_TEST_QR_CODE_READER_H_

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The size of the one QR code's text, copied into `text`; 0 when the image
 * does not decode, holds no QR code or more than one, or its text does not
 * fit `capacity`. */
size_t ReadQrCodeFromPng(const uint8_t* png,
                         size_t png_size,
                         char* text,
                         size_t capacity);

#ifdef __cplusplus
}
#endif

#endif /* BROWSER_UI_WEBUI_SETTINGS_TEST_QR_CODE_READER_H_ */
