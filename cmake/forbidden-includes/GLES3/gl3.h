#error "Game code reaches the platform only through the engine's headers."
