// The pendant's compiled-in pictures, fonts and style sheet.
#pragma once

/// Makes the files below ":/assets/" available. UIApplication calls it.
void registerAssets();
